/*
 * Builds one iCalendar text for each requested resource or student and, when a folder is given,
 * also writes it to a file. GenererFluxICAL turns each element into an ident, a name and a list of
 * resources, then has a TGenerateurIcal collect their sessions and write the text. The sessions go
 * through an ordered set, which removes duplicates and fixes the order of the events. Property
 * text is escaped into a line buffer, and the finished line is folded into the calendar.
 */
#include "print/ExportIcalZV.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

#include "model/SupJour.h"
#include "model/base/BaseXiZV.h"
#include "model/base/RequetesZV.h"
#include "model/parametres/ParametresZV_LibelleHeure.h"
#include "model/parametres/ParametresZV_Temps.h"
#include "model/tables/TableZV_Cours.h"
#include "model/tables/TableZV_LiensPartie.h"
#include "model/tables/TableZV_RelationCours.h"
#include "model/tables/TableZV_RelationRessourceEleve.h"
#include "model/tables/TableZV_RelationRessources.h"
#include "model/tables/TableZV_Ressource.h"

namespace {

using G = TypeGenreRessource;

// The program's zone and its two offsets, the European rule of the
// change (last Sunday of March and of October).
constexpr const char* KFuseau = "Europe/Paris";
// Added to a calendar as it stands, without folding: its lines are short and already end in CR LF.
// Each DTSTART is the wall time before the change, so 02:00 at +01:00 in March and 03:00 at +02:00
// in October both mean 01:00 UTC.
constexpr const char* KVTimezone =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// A number appended in decimal, zero-padded to at least ALargeur digits
// (as printf's "%0*d").
void Chiffres(std::string& s, int AValeur, int ALargeur) {
  // Sixteen characters are enough for the longest 32-bit value, "-2147483648", so the conversion
  // cannot run out of room.
  char tampon[16];
  const auto r = std::to_chars(tampon, tampon + sizeof tampon, AValeur);
  const int n = static_cast<int>(r.ptr - tampon);
  const bool negatif = AValeur < 0;
  if (negatif) s.push_back('-');
  // n includes the minus sign, so the sign counts towards the width: -5 on three digits gives
  // "-05".
  for (int i = n; i < ALargeur; ++i) s.push_back('0');
  s.append(tampon + (negatif ? 1 : 0), r.ptr);
}

template <class T>
void Entier(std::string& s, T AValeur) {
  // Room for a 64-bit value with its sign, which takes 20 characters at most.
  char tampon[24];
  s.append(tampon, std::to_chars(tampon, tampon + sizeof tampon, AValeur).ptr);
}

// 7 March 2024 gives "20240307".
void DateIcal(std::string& s, TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  plat::DecodeDate(ADate, a, m, j);
  Chiffres(s, a, 4);
  Chiffres(s, m, 2);
  Chiffres(s, j, 2);
}

void HeureIcal(std::string& s, int AHeures, int AMinutes, int ASecondes) {
  s.push_back('T');
  Chiffres(s, AHeures, 2);
  Chiffres(s, AMinutes, 2);
  Chiffres(s, ASecondes, 2);
}

// A UTF-16 text appended as UTF-8 (a lone surrogate as U+FFFD, as
// plat::ToUtf8), TEXT-escaped (see EchapperTexteIcal).
void AjouterTexteIcal(std::string& s, std::u16string_view ATexte) {
  for (size_t i = 0; i < ATexte.size(); ++i) {
    uint32_t c = ATexte[i];
    if (c < 0x80) {
      if (c == u'\\' || c == u';' || c == u',') {
        // Only the backslash is added here; the character itself follows through the push_back
        // shared by all ASCII characters.
        s.push_back('\\');
      } else if (c == u'\r' || c == u'\n') {
        // Skips the LF of a CR LF pair, so that the pair gives one escaped line break and not two.
        if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
        s.append("\\n");
        continue;
      }
      s.push_back(static_cast<char>(c));
      continue;
    }
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < ATexte.size() && ATexte[i + 1] >= 0xDC00 && ATexte[i + 1] <= 0xDFFF) {
      // Each half of the pair carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 =
      // 0x1F600. The extra increment below skips the second half, which would otherwise be taken
      // for a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (ATexte[i + 1] - 0xDC00u);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    // The branches write the leading bytes and the shared last line writes the final one: U+00E9
    // gives C3 here, then A9.
    if (c < 0x800) {
      s.push_back(static_cast<char>(0xC0 | (c >> 6)));
    } else {
      if (c < 0x10000) {
        s.push_back(static_cast<char>(0xE0 | (c >> 12)));
      } else {
        s.push_back(static_cast<char>(0xF0 | (c >> 18)));
        s.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      }
      s.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    }
    s.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// One content line appended, folded (see PlierLigneIcal).
void AjouterLignePliee(std::string& s, std::string_view ALigne) {
  constexpr size_t KMaximum = 75;
  size_t debut = 0, largeur = KMaximum;
  // The loop runs only while more than largeur octets remain, so ALigne[fin] is always inside the
  // line. A line of exactly 75 octets is not folded.
  while (ALigne.size() - debut > largeur) {
    // If a two-byte character occupies octets 74 and 75 counted from 0, the cut moves back from 75
    // to 74 and the whole character goes to the next line. In valid UTF-8 it moves back three
    // octets at most.
    size_t fin = debut + largeur;
    // Never cut inside a character: back up to the start of the one that
    // would be split.
    while (fin > debut && (static_cast<unsigned char>(ALigne[fin]) & 0xC0) == 0x80) --fin;
    s.append(ALigne.substr(debut, fin - debut));
    s.append("\r\n ");
    debut = fin;
    // The blank that opens a continuation line counts towards its 75 octets, leaving 74 for
    // content: 200 ASCII characters are split into 75, 74 and 51.
    largeur = KMaximum - 1;
  }
  s.append(ALigne.substr(debut));
  s.append("\r\n");
}

// A session: the week, then the place, then the course (its event order).
struct TypeSeance {
  uint32_t Semaine;
  uint32_t Place;
  uint32_t Cours;
  // The defaulted comparison follows the order of declaration, so moving a field would change the
  // order of the events. The std::set also relies on it to recognise a session it already holds.
  auto operator<=>(const TypeSeance&) const = default;
};

// One calendar's text under construction, line by line; a line is put
// together in Courante (its storage kept from line to line), then folded
// into the text.
struct TTexteIcal {
  std::string Texte;
  std::string Courante;
  void Ligne(std::string_view ALigne) { AjouterLignePliee(Texte, ALigne); }
  // Returns the shared line buffer, to be completed by the caller and closed with Fin. Only one
  // line can be open at a time, because another Debut or Propriete overwrites it.
  std::string& Debut(std::string_view ANom) { return Courante.assign(ANom); }
  void Fin() { Ligne(Courante); }
  void Propriete(std::string_view ANom, std::u16string_view AValeur) {
    Debut(ANom).push_back(':');
    AjouterTexteIcal(Courante, AValeur);
    Fin();
  }
};

class TGenerateurIcal {
 public:
  TGenerateurIcal(TBaseXiZV& ABase, const TypeDomaine& ASemaines, bool AFuseau, TDateTime ACreation,
                  const TRenduCoursZV& ARendu)
      : b(ABase), FSemaines(ASemaines), FFuseau(AFuseau), FRendu(ARendu) {
    int a = 0, m = 0, j = 0, h = 0, n = 0, sec = 0, ms = 0;
    plat::DecodeDate(ACreation, a, m, j);
    plat::DecodeTime(ACreation, h, n, sec, ms);
    // The creation date is written as given and simply marked with Z; no zone conversion takes
    // place. The result looks like "DTSTAMP:20240307T080500Z".
    FHorodatage = "DTSTAMP:";
    Chiffres(FHorodatage, a, 4);
    Chiffres(FHorodatage, m, 2);
    Chiffres(FHorodatage, j, 2);
    HeureIcal(FHorodatage, h, n, sec);
    FHorodatage.push_back('Z');
  }

  // The resources whose courses the resource's calendar takes.
  std::vector<uint32_t> RessourcesSelonFiltre(uint32_t ARessource, uint16_t AFiltre) const {
    std::vector<uint32_t> r;
    // A filter of 0x50 alone still includes the resource itself, while 0x04 alone takes only its
    // TD groups.
    if ((AFiltre & KFiltreIcalCoursRessource) ||
        !(AFiltre & (KFiltreIcalCoursRessource | KFiltreIcalCoursTD | KFiltreIcalCoursOptions)))
      r.push_back(ARessource);
    TXiRelationRessources& relations = *b.XiRelationRessources();
    for (uint32_t n : relations.NumerosArticlesDeRessource1Numero(ARessource)) {
      const TypeRelationRessources& rel = relations.GetArticle(n)->FContenu;
      // The resource's relation to itself is skipped, since the test above has already decided
      // whether it is taken.
      if (rel.NumeroRessource2 == ARessource) continue;
      if (((AFiltre & KFiltreIcalCoursTD) && rel.GenreRessource2 == G::TD) ||
          ((AFiltre & KFiltreIcalCoursOptions) && rel.GenreRessource2 == G::Option))
        r.push_back(rel.NumeroRessource2);
    }
    // This mask has two bits and either one is enough. The relation is followed in the other
    // direction here: the resource is on the second side and the class on the first.
    if (AFiltre & KFiltreIcalCoursDiplomes) {
      for (uint32_t n : relations.NumerosArticlesDeRessource2Numero(ARessource)) {
        const TypeRelationRessources& rel = relations.GetArticle(n)->FContenu;
        if (rel.NumeroRessource1 != ARessource && rel.GenreRessource1 == G::Classe) r.push_back(rel.NumeroRessource1);
      }
    }
    if ((AFiltre & KFiltreIcalCoursPartiesLiees) && b.XiLiensPartie())
      for (uint32_t n : b.XiLiensPartie()->NumerosRessourcesLiees1ou2(ARessource)) r.push_back(n);
    // The list may name a resource twice, for instance when it is reached by two routes; the set
    // in Seances absorbs the repeats.
    return r;
  }

  // The placed sessions of those resources' courses in the weeks, each
  // course's week once.
  std::set<TypeSeance> Seances(const std::vector<uint32_t>& ARessources) const {
    std::set<TypeSeance> seances;
    TXiRelationCours& relations = *b.XiRelationCours();
    for (uint32_t r : ARessources) {
      for (uint32_t n : relations.NumerosArticlesDeRessourceNumero(r)) {
        const TypeRelationCours& rel = relations.GetArticle(n)->FContenu;
        const auto* a = b.XiCours()->GetArticle(rel.NumeroCours);
        if (!a) continue;
        const TypeCours& c = a->FContenu;
        // Parent courses are left out, as are courses whose state is neither Impose nor Pose.
        if (c.ParenteCours == CoursPere || (c.Etat != Impose && c.Etat != Pose)) continue;
        // Only weeks common to all three domains remain: a relation on weeks 1 to 10, a course on
        // 5 to 20 and a request for 8 to 12 give 8, 9 and 10.
        for (uint32_t s : (rel.DomaineRelation * c.DomaineCours * FSemaines).SemainesPresentes())
          seances.insert({s, c.Place, rel.NumeroCours});
      }
    }
    return seances;
  }

  std::string Calendrier(uint32_t AIdent, const Chaine& ANom, uint32_t ARessource,
                         const std::set<TypeSeance>& ASeances) const {
    TTexteIcal t;
    // An estimate that saves reallocations; the text can still grow beyond it.
    t.Texte.reserve(512 + ASeances.size() * 384);
    t.Ligne("BEGIN:VCALENDAR");
    t.Ligne("VERSION:2.0");
    t.Ligne("PRODID:-//Morvane//Zentavio Service web//FR");
    t.Ligne("CALSCALE:GREGORIAN");
    t.Propriete("X-WR-CALNAME", ANom);
    if (FFuseau) t.Texte += KVTimezone;
    for (const TypeSeance& s : ASeances) Evenement(t, AIdent, ARessource, s);
    t.Ligne("END:VCALENDAR");
    return t.Texte;
  }

 private:
  TBaseXiZV& b;
  TypeDomaine FSemaines;
  bool FFuseau;
  // Held by reference, so the rendering options must outlive the generator.
  const TRenduCoursZV& FRendu;
  // The DTSTAMP line, the same for every event.
  std::string FHorodatage;
  // What the events of one calendar look up again and again, found once
  // while the text is built (the working copy does not change meanwhile):
  // the hours of a place of the day, a course's relations and summary, a
  // resource's text.
  mutable std::map<std::pair<int, uint32_t>, std::pair<int32_t, int32_t>> FHeures;
  // The keys name no calendar, so what is found for one calendar also serves the following ones
  // made by the same generator.
  mutable std::unordered_map<uint32_t, std::vector<uint32_t>> FRelationsDeCours;
  mutable std::unordered_map<uint32_t, Chaine> FTextesRessources;
  mutable std::unordered_map<uint32_t, std::string> FResumes;  // a course's SUMMARY line, folded

  // "DTSTART:" or "DTEND:" (with the zone: ";TZID=...:"), then the day and time.
  void ProprieteMoment(TTexteIcal& t, std::string_view ANom, TDateTime AJour, TypePositionPlage APosition,
                       uint32_t APlaceDuJour) const {
    // The key includes the position because one place has two times, its start and its end.
    // try_emplace reports whether the entry is new, and only then is the label split into hours
    // and minutes.
    const auto [position, nouvelle] = FHeures.try_emplace({static_cast<int>(APosition), APlaceDuJour});
    if (nouvelle)
      DecomposerLibelleHeure(b.LibelleHeure()->GetStrLibelleHeures(APosition, APlaceDuJour), position->second.first,
                             position->second.second);
    std::string& l = t.Debut(ANom);
    if (FFuseau) l.append(";TZID=").append(KFuseau);
    l.push_back(':');
    DateIcal(l, AJour);
    HeureIcal(l, position->second.first, position->second.second, 0);
    t.Fin();
  }
  const std::vector<uint32_t>& RelationsDeCours(uint32_t ACours) const {
    // The returned reference stays valid when other courses are added, since an unordered_map does
    // not move its elements when it grows.
    const auto [r, nouveau] = FRelationsDeCours.try_emplace(ACours);
    if (nouveau) {
      for (uint32_t n : b.XiRelationCours()->NumerosArticlesDeCoursNumero(ACours)) r->second.push_back(n);
    }
    return r->second;
  }
  const Chaine& TexteRessource(uint32_t ANumero, const TypeRessource& ARessource) const {
    const auto [r, nouveau] = FTextesRessources.try_emplace(ANumero);
    // An empty text is kept too, so a resource without a text is rendered only once.
    if (nouveau) r->second = FRendu.TexteRessource(ANumero, ARessource, b);
    return r->second;
  }

  void Evenement(TTexteIcal& t, uint32_t AIdent, uint32_t ARessource, const TypeSeance& s) const {
    // The article needs no check here: Seances keeps only courses whose article it found.
    const TypeCours& c = b.XiCours()->GetArticle(s.Cours)->FContenu;
    const TParametresTemps& temps = *b.ParametresTemps();
    const uint32_t parJour = temps.PlacesParJour();
    // Without places in a day there is no date or time to work out, and the remainders below would
    // divide by zero; the event is simply not written.
    if (parJour == 0) return;
    const TDateTime premiere = plat::DateOf(temps.PremiereDate());
    // Takes the date of day 1 of the session's week and adds the place's day in the grid less one,
    // so a place on the third day adds 2.
    const TDateTime jour = plat::DateOf(TJourZV::DateDuJourZVEtDeLaSemaineNumero(1, static_cast<int32_t>(s.Semaine),
                                                                                 premiere)) +
                           (PlaceDansLaGrilleEnJourZV(temps, c.Place) - 1);
    // The last place occupied, inclusive: place 10 with a duration of 4 ends at 13. A zero
    // duration counts as one place, which keeps the subtraction from wrapping.
    const uint32_t derniere = c.Place + (c.Duree ? c.Duree - 1 : 0);

    t.Ligne("BEGIN:VEVENT");
    // Course, week and calendar together, such as "42-12-7". A new export gives a session the same
    // UID, while the same session in the calendar of a resource with another ident gets a
    // different one.
    std::string& uid = t.Debut("UID:");
    Entier(uid, c.Ident);
    uid.push_back('-');
    Entier(uid, s.Semaine);
    uid.push_back('-');
    Entier(uid, AIdent);
    t.Fin();
    t.Ligne(FHorodatage);
    // The remainder is the place within its day: with 20 places a day, place 45 is place 5. DTEND
    // uses the end of the last place, not the start of the one after it.
    ProprieteMoment(t, "DTSTART", jour, H_Debut, c.Place % parJour);
    ProprieteMoment(t, "DTEND", jour, H_Fin, derniere % parJour);

    // The SUMMARY line is the course's, whatever the week.
    const auto [resume, nouveau] = FResumes.try_emplace(s.Cours);
    if (nouveau) {
      Chaine texte;
      // A course whose subject is not found keeps an empty text, but its SUMMARY line is still
      // written.
      if (const auto* ma = b.XiMatiere()->GetArticle(c.NumeroMatiere)) texte = FRendu.TexteMatiere(ma->FContenu);
      if (FRendu.AvecTypologie && b.XiTypologieCours())
        if (const auto* ty = b.XiTypologieCours()->GetArticle(c.NumeroTypologie))
          texte += (texte.empty() ? u"" : u" ") + (u"(" + Chaine(ty->FContenu.Nom) + u")");
      std::string ligne = "SUMMARY:";
      AjouterTexteIcal(ligne, texte);
      AjouterLignePliee(resume->second, ligne);
    }
    // The stored line is already folded and ends in CR LF, so it is added directly to the text;
    // passing it through Ligne would fold it again.
    t.Texte += resume->second;

    // The course's other resources in that week, in genre then resource
    // order: the rooms as the location, the others in the description.
    std::vector<Chaine> salles, autres;
    // Starts with the exported resource so that it is not listed in its own calendar. In student
    // mode ARessource is 0.
    std::vector<uint32_t> vues{ARessource};
    for (uint32_t nr : RelationsDeCours(s.Cours)) {
      const TypeRelationCours& rel = b.XiRelationCours()->GetArticle(nr)->FContenu;
      // A relation that does not cover the week is passed over without being noted in vues, so a
      // later relation of the same resource that does cover it can still list the resource.
      if (!rel.DomaineRelation.Contient(s.Semaine) || std::find(vues.begin(), vues.end(), rel.NumeroRessource) != vues.end())
        continue;
      vues.push_back(rel.NumeroRessource);
      const auto* ra = b.XiRessource()->GetArticle(rel.NumeroRessource);
      if (!ra) continue;
      const Chaine& texte = TexteRessource(rel.NumeroRessource, ra->FContenu);
      // An empty text would leave a stray separator in the joined list.
      if (texte.empty()) continue;
      (ra->FContenu.Genre == G::Salle ? salles : autres).push_back(texte);
    }
    if (!salles.empty()) t.Propriete("LOCATION", JoindreTextesRendu(salles, u", "));

    // From here on, the optional details are added after the resources, so they come last in the
    // description.
    if (FRendu.AvecMemo && c.NumeroMemo && b.XiMemoCours())
      if (const auto* me = b.XiMemoCours()->GetArticle(c.NumeroMemo)) autres.push_back(me->FContenu.Texte);
    if (FRendu.AvecPonderation && b.XiPonderation())
      if (const auto* po = b.XiPonderation()->GetArticle(c.NumeroPonderation))
        autres.push_back(u"Pondération : " + plat::FromUtf8(std::to_string(po->FContenu.Valeur)));
    // A headcount of zero is shown as "-".
    if (FRendu.AvecEffectif)
      autres.push_back(u"Effectif : " + plat::FromUtf8(c.EffectifCours ? std::to_string(c.EffectifCours) : "-"));
    if (FRendu.AvecSite && c.NumeroSite && b.XiSite()) autres.push_back(u"Site : " + b.XiSite()->GetNom(c.NumeroSite));
    if (FRendu.AvecDateSeance) {
      int ja = 0, jm = 0, jj = 0;
      plat::DecodeDate(jour, ja, jm, jj);
      std::string date;
      Chiffres(date, jj, 2);
      date.push_back('/');
      Chiffres(date, jm, 2);
      date.push_back('/');
      Chiffres(date, ja, 4);
      autres.push_back(u"Séance du " + plat::FromUtf8(date));
    }
    // The line feeds between the items are escaped by Propriete as a literal \n, so the
    // description remains a single property whatever the number of items.
    if (!autres.empty()) t.Propriete("DESCRIPTION", JoindreTextesRendu(autres, u"\n"));
    t.Ligne("END:VEVENT");
  }
};

}  // namespace

std::string EchapperTexteIcal(std::u16string_view ATexte) {
  std::string echappe;
  AjouterTexteIcal(echappe, ATexte);
  return echappe;
}

std::string PlierLigneIcal(std::string_view ALigne) {
  std::string plie;
  AjouterLignePliee(plie, ALigne);
  return plie;
}

// The weeks and the rendering options are copied, so the caller may drop its own. Without ABase
// the working copy is looked up here, once, and not at each call.
TExportIcalZV::TExportIcalZV(const TypeDomaine& ASemaines, bool ASauterCalendriersVides, bool AModeEleve,
                             bool AAvecFuseauHoraire, TDateTime ADateCreation, const Chaine& ADossier,
                             const TRenduCoursZV& ARendu, TBaseXiZV* ABase)
    : FSemaines(ASemaines),
      FSauterCalendriersVides(ASauterCalendriersVides),
      FModeEleve(AModeEleve),
      FAvecFuseauHoraire(AAvecFuseauHoraire),
      FDateCreation(ADateCreation),
      FDossier(ADossier),
      FRendu(ARendu),
      FBase(ABase ? ABase : BaseXiZV()) {}

// After a false return, ATextes still holds the texts of the elements handled before the failure,
// and the files written for them stay in the folder.
bool TExportIcalZV::GenererFluxICAL(std::span<const uint32_t> ARessources, uint16_t AFiltre,
                                    std::vector<Chaine>& ATextes) {
  ATextes.clear();
  if (!FBase || !FBase->XiRelationRessources() || !FBase->XiRelationCours() || !FBase->XiCours()) return false;
  TBaseXiZV& b = *FBase;
  // One generator serves all the elements, so they share its lookups and its DTSTAMP.
  TGenerateurIcal generateur(b, FSemaines, FAvecFuseauHoraire, FDateCreation, FRendu);
  for (uint32_t element : ARessources) {
    uint32_t ident = 0, ressource = 0;
    Chaine nom;
    std::vector<uint32_t> ressources;
    if (FModeEleve) {
      const auto* e = b.XiEleve() ? b.XiEleve()->GetArticle(element) : nullptr;
      if (!e || !b.XiRelationRessourceEleve()) return false;
      ident = e->FContenu.Ident;
      nom = e->FContenu.Nom;
      // The filter plays no part in student mode: the resources the student belongs to are taken
      // as they are.
      ressources = b.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(element);
    } else {
      // The element is a rank in the index, not a resource number: the rank gives a relation and
      // the relation's first side gives the resource. A relation number of 0 is treated as no
      // relation.
      const uint32_t relation = b.XiRelationRessources()->FIndexParGenre1TrisNom1Genre2EtNom2->NumeroDuRang(element);
      const auto* rel = relation ? b.XiRelationRessources()->GetArticle(relation) : nullptr;
      const auto* r = rel ? b.XiRessource()->GetArticle(rel->FContenu.NumeroRessource1) : nullptr;
      if (!r) return false;
      ressource = rel->FContenu.NumeroRessource1;
      ident = r->FContenu.Ident;
      nom = r->FContenu.Nom;
      ressources = generateur.RessourcesSelonFiltre(ressource, AFiltre);
    }
    const std::set<TypeSeance> seances = generateur.Seances(ressources);
    // A skipped calendar leaves no empty entry, so the texts may be fewer than the elements and
    // their positions no longer match.
    if (seances.empty() && FSauterCalendriersVides) continue;
    const std::string texte = generateur.Calendrier(ident, nom, ressource, seances);
    if (!FDossier.empty()) {
      // Binary mode keeps the CR LF line ends as they are on systems that translate line feeds in
      // text files. Two elements with the same ident write to the same file, and the later one
      // replaces the earlier.
      std::ofstream fichier(plat::ToUtf8(FDossier) + "/" + std::to_string(ident) + ".ics", std::ios::binary);
      // A file that could not be opened also fails here, because writing to a stream in a failed
      // state leaves it failed.
      if (!(fichier << texte)) return false;
    }
    ATextes.push_back(plat::FromUtf8(texte));
  }
  return true;
}
