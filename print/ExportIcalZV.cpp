#include "print/ExportIcalZV.h"

#include <cstdio>
#include <fstream>
#include <set>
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
constexpr const char* KVTimezone =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Paris\r\n"
    "BEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

std::string Chiffres(const char* AFormat, int A, int B, int C) {
  char tampon[32];
  std::snprintf(tampon, sizeof tampon, AFormat, A, B, C);
  return tampon;
}

std::string DateIcal(TDateTime ADate) {
  int a = 0, m = 0, j = 0;
  plat::DecodeDate(ADate, a, m, j);
  return Chiffres("%04d%02d%02d", a, m, j);
}

std::string HeureIcal(int AHeures, int AMinutes, int ASecondes) {
  return "T" + Chiffres("%02d%02d%02d", AHeures, AMinutes, ASecondes);
}

// A session: the week, then the place, then the course (its event order).
struct TypeSeance {
  uint32_t Semaine;
  uint32_t Place;
  uint32_t Cours;
  auto operator<=>(const TypeSeance&) const = default;
};

// One calendar's text under construction, line by line.
struct TTexteIcal {
  std::string Texte;
  void Ligne(std::string_view ALigne) { Texte += PlierLigneIcal(ALigne); }
  void Propriete(std::string_view ANom, std::u16string_view AValeur) {
    Ligne(std::string(ANom) + ":" + EchapperTexteIcal(AValeur));
  }
};

class TGenerateurIcal {
 public:
  TGenerateurIcal(TBaseXiZV& ABase, const TypeDomaine& ASemaines, bool AFuseau, TDateTime ACreation,
                  const TRenduCoursZV& ARendu)
      : b(ABase), FSemaines(ASemaines), FFuseau(AFuseau), FCreation(ACreation), FRendu(ARendu) {}

  // The resources whose courses the resource's calendar takes.
  std::vector<uint32_t> RessourcesSelonFiltre(uint32_t ARessource, uint16_t AFiltre) const {
    std::vector<uint32_t> r;
    if ((AFiltre & KFiltreIcalCoursRessource) ||
        !(AFiltre & (KFiltreIcalCoursRessource | KFiltreIcalCoursTD | KFiltreIcalCoursOptions)))
      r.push_back(ARessource);
    TXiRelationRessources& relations = *b.XiRelationRessources();
    for (uint32_t n : relations.NumerosArticlesDeRessource1Numero(ARessource)) {
      const TypeRelationRessources& rel = relations.GetArticle(n)->FContenu;
      if (rel.NumeroRessource2 == ARessource) continue;
      if (((AFiltre & KFiltreIcalCoursTD) && rel.GenreRessource2 == G::TD) ||
          ((AFiltre & KFiltreIcalCoursOptions) && rel.GenreRessource2 == G::Option))
        r.push_back(rel.NumeroRessource2);
    }
    if (AFiltre & KFiltreIcalCoursDiplomes) {
      for (uint32_t n : relations.NumerosArticlesDeRessource2Numero(ARessource)) {
        const TypeRelationRessources& rel = relations.GetArticle(n)->FContenu;
        if (rel.NumeroRessource1 != ARessource && rel.GenreRessource1 == G::Classe) r.push_back(rel.NumeroRessource1);
      }
    }
    if ((AFiltre & KFiltreIcalCoursPartiesLiees) && b.XiLiensPartie())
      for (uint32_t n : b.XiLiensPartie()->NumerosRessourcesLiees1ou2(ARessource)) r.push_back(n);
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
        if (c.ParenteCours == CoursPere || (c.Etat != Impose && c.Etat != Pose)) continue;
        for (uint32_t s : (rel.DomaineRelation * c.DomaineCours * FSemaines).SemainesPresentes())
          seances.insert({s, c.Place, rel.NumeroCours});
      }
    }
    return seances;
  }

  std::string Calendrier(uint32_t AIdent, const Chaine& ANom, uint32_t ARessource,
                         const std::set<TypeSeance>& ASeances) const {
    TTexteIcal t;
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
  TDateTime FCreation;
  const TRenduCoursZV& FRendu;

  std::string Moment(TDateTime AJour, TypePositionPlage APosition, uint32_t APlaceDuJour) const {
    int32_t heures = 0, minutes = 0;
    DecomposerLibelleHeure(b.LibelleHeure()->GetStrLibelleHeures(APosition, APlaceDuJour), heures, minutes);
    return DateIcal(AJour) + HeureIcal(heures, minutes, 0);
  }
  std::string ProprieteMoment(const char* ANom, const std::string& AValeur) const {
    return FFuseau ? std::string(ANom) + ";TZID=" + KFuseau + ":" + AValeur : std::string(ANom) + ":" + AValeur;
  }

  void Evenement(TTexteIcal& t, uint32_t AIdent, uint32_t ARessource, const TypeSeance& s) const {
    const TypeCours& c = b.XiCours()->GetArticle(s.Cours)->FContenu;
    const TParametresTemps& temps = *b.ParametresTemps();
    const uint32_t parJour = temps.PlacesParJour();
    if (parJour == 0) return;
    const TDateTime premiere = plat::DateOf(temps.PremiereDate());
    const TDateTime jour = plat::DateOf(TJourZV::DateDuJourZVEtDeLaSemaineNumero(1, static_cast<int32_t>(s.Semaine),
                                                                                 premiere)) +
                           (PlaceDansLaGrilleEnJourZV(temps, c.Place) - 1);
    const uint32_t derniere = c.Place + (c.Duree ? c.Duree - 1 : 0);

    int a = 0, m = 0, j = 0, h = 0, n = 0, sec = 0, ms = 0;
    plat::DecodeDate(FCreation, a, m, j);
    plat::DecodeTime(FCreation, h, n, sec, ms);

    t.Ligne("BEGIN:VEVENT");
    t.Ligne("UID:" + std::to_string(c.Ident) + "-" + std::to_string(s.Semaine) + "-" + std::to_string(AIdent));
    t.Ligne("DTSTAMP:" + Chiffres("%04d%02d%02d", a, m, j) + HeureIcal(h, n, sec) + "Z");
    t.Ligne(ProprieteMoment("DTSTART", Moment(jour, H_Debut, c.Place % parJour)));
    t.Ligne(ProprieteMoment("DTEND", Moment(jour, H_Fin, derniere % parJour)));

    Chaine resume;
    if (const auto* ma = b.XiMatiere()->GetArticle(c.NumeroMatiere)) resume = FRendu.TexteMatiere(ma->FContenu);
    if (FRendu.AvecTypologie && b.XiTypologieCours())
      if (const auto* ty = b.XiTypologieCours()->GetArticle(c.NumeroTypologie))
        resume += (resume.empty() ? u"" : u" ") + (u"(" + Chaine(ty->FContenu.Nom) + u")");
    t.Propriete("SUMMARY", resume);

    // The course's other resources in that week, in genre then resource
    // order: the rooms as the location, the others in the description.
    std::vector<Chaine> salles, autres;
    std::set<uint32_t> vues{ARessource};
    for (uint32_t nr : b.XiRelationCours()->NumerosArticlesDeCoursNumero(s.Cours)) {
      const TypeRelationCours& rel = b.XiRelationCours()->GetArticle(nr)->FContenu;
      if (!rel.DomaineRelation.Contient(s.Semaine) || !vues.insert(rel.NumeroRessource).second) continue;
      const auto* ra = b.XiRessource()->GetArticle(rel.NumeroRessource);
      if (!ra) continue;
      const Chaine texte = FRendu.TexteRessource(rel.NumeroRessource, ra->FContenu, b);
      if (texte.empty()) continue;
      (ra->FContenu.Genre == G::Salle ? salles : autres).push_back(texte);
    }
    if (!salles.empty()) t.Propriete("LOCATION", JoindreTextesRendu(salles, u", "));

    if (FRendu.AvecMemo && c.NumeroMemo && b.XiMemoCours())
      if (const auto* me = b.XiMemoCours()->GetArticle(c.NumeroMemo)) autres.push_back(me->FContenu.Texte);
    if (FRendu.AvecPonderation && b.XiPonderation())
      if (const auto* po = b.XiPonderation()->GetArticle(c.NumeroPonderation))
        autres.push_back(u"Pondération : " + plat::FromUtf8(std::to_string(po->FContenu.Valeur)));
    if (FRendu.AvecEffectif)
      autres.push_back(u"Effectif : " + plat::FromUtf8(c.EffectifCours ? std::to_string(c.EffectifCours) : "-"));
    if (FRendu.AvecSite && c.NumeroSite && b.XiSite()) autres.push_back(u"Site : " + b.XiSite()->GetNom(c.NumeroSite));
    if (FRendu.AvecDateSeance) {
      int ja = 0, jm = 0, jj = 0;
      plat::DecodeDate(jour, ja, jm, jj);
      autres.push_back(u"Séance du " + plat::FromUtf8(Chiffres("%02d/%02d/%04d", jj, jm, ja)));
    }
    if (!autres.empty()) t.Propriete("DESCRIPTION", JoindreTextesRendu(autres, u"\n"));
    t.Ligne("END:VEVENT");
  }
};

}  // namespace

std::string EchapperTexteIcal(std::u16string_view ATexte) {
  Chaine echappe;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    const char16_t c = ATexte[i];
    if (c == u'\\' || c == u';' || c == u',') {
      echappe += u'\\';
      echappe += c;
    } else if (c == u'\r' || c == u'\n') {
      if (c == u'\r' && i + 1 < ATexte.size() && ATexte[i + 1] == u'\n') ++i;
      echappe += u"\\n";
    } else {
      echappe += c;
    }
  }
  return plat::ToUtf8(echappe);
}

std::string PlierLigneIcal(std::string_view ALigne) {
  constexpr size_t KMaximum = 75;
  std::string plie;
  size_t debut = 0, largeur = KMaximum;
  while (ALigne.size() - debut > largeur) {
    size_t fin = debut + largeur;
    // Never cut inside a character: back up to the start of the one that
    // would be split.
    while (fin > debut && (static_cast<unsigned char>(ALigne[fin]) & 0xC0) == 0x80) --fin;
    plie.append(ALigne.substr(debut, fin - debut));
    plie += "\r\n ";
    debut = fin;
    largeur = KMaximum - 1;
  }
  plie.append(ALigne.substr(debut));
  plie += "\r\n";
  return plie;
}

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

bool TExportIcalZV::GenererFluxICAL(std::span<const uint32_t> ARessources, uint16_t AFiltre,
                                    std::vector<Chaine>& ATextes) {
  ATextes.clear();
  if (!FBase || !FBase->XiRelationRessources() || !FBase->XiRelationCours() || !FBase->XiCours()) return false;
  TBaseXiZV& b = *FBase;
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
      ressources = b.XiRelationRessourceEleve()->NumerosRessourcesDEleveNumero(element);
    } else {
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
    if (seances.empty() && FSauterCalendriersVides) continue;
    const std::string texte = generateur.Calendrier(ident, nom, ressource, seances);
    if (!FDossier.empty()) {
      std::ofstream fichier(plat::ToUtf8(FDossier) + "/" + std::to_string(ident) + ".ics", std::ios::binary);
      if (!(fichier << texte)) return false;
    }
    ATextes.push_back(plat::FromUtf8(texte));
  }
  return true;
}
