/*
 * Builds and raises the translated errors of the service operations, and converts the values they
 * exchange: hour and duration texts, week tables, key tables, article idents and iCal masks.
 * Errors leave as EErreurSvcW, either at once through LeverErreurSvcW or after a loop has gathered
 * the bad keys into a composed message for LeverSiFragmentsSvcW. The two text parsers differ: they
 * return a result code and leave any raising to the caller.
 */
#include "webservice/services/SupSvcWImplementations.h"

#include "app/translation/Traduction.h"

namespace {

// Looks at what follows the last underscore: "X_D" and "X_SS" qualify, while "X_", "X_Du" and a
// key without underscore do not.
bool AArguments(std::u16string_view ACle) {
  const size_t p = ACle.rfind(u'_');
  if (p == std::u16string_view::npos || p + 1 == ACle.size()) return false;
  for (char16_t c : ACle.substr(p + 1))
    if (c != u'D' && c != u'S') return false;
  return true;
}

bool EstBlanc(char16_t c) { return c <= u' '; }

}  // namespace

Chaine TexteErreurSvcW(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments_) {
  const Chaine texte = Traduction(ACle);
  // Some keys of the product's language file take arguments without the
  // suffix that names them: the arguments given are what counts then.
  return AArguments(ACle) || AArguments_.size() != 0 ? plat::Format(texte, AArguments_) : texte;
}

void LeverErreurSvcW(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments) {
  throw EErreurSvcW(TexteErreurSvcW(ACle, AArguments));
}

void LeverErreurServeurSvcW(std::u16string_view ACle, std::initializer_list<plat::FormatArg> AArguments) {
  throw EErreurSvcW(TexteErreurSvcW(ACle, AArguments) + u"\r\n" + Traduction(u"SupSvcWImplementationsErreurServeur"));
}

void InitialiserMessageClesSvcW(const TypeMessageClesSvcW& AMessage, TypeChaineComposee& AChaine) {
  InitialiserChaineComposee(Traduction(AMessage.Un), Traduction(AMessage.Deux), Traduction(AMessage.Trois), AChaine);
}

void LeverSiFragmentsSvcW(const TypeChaineComposee& AChaine) {
  if (AChaine.NombreDeFragments > 0) throw EErreurSvcW(StrChaineComposee(AChaine));
}

void ValiderTexteSvcW(const TypeValidateurTexteSvcW& AValidateur, const Chaine& ATexte) {
  if (AValidateur.CleVide && ATexte.empty()) LeverErreurSvcW(AValidateur.CleVide);
  // front() and back() need a non-empty text, hence the test before them: an optional attribute
  // reaches this line empty.
  if (AValidateur.CleEspaces && !ATexte.empty() && (EstBlanc(ATexte.front()) || EstBlanc(ATexte.back())))
    LeverErreurSvcW(AValidateur.CleEspaces);
  if (ATexte.size() > AValidateur.Maximum) LeverErreurSvcW(AValidateur.CleTropLong_D, {AValidateur.Maximum});
}

// The view points into ATexte and must not outlive it.
std::u16string_view RognerSvcW(const Chaine& ATexte) {
  std::u16string_view t = ATexte;
  while (!t.empty() && EstBlanc(t.front())) t.remove_prefix(1);
  while (!t.empty() && EstBlanc(t.back())) t.remove_suffix(1);
  return t;
}

namespace {

int Signe(std::u16string_view& t) {
  if (t.empty() || (t.front() != u'+' && t.front() != u'-')) return 1;
  const int s = t.front() == u'-' ? -1 : 1;
  t.remove_prefix(1);
  return s;
}

bool EstChiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// Recomputes the amount after each character, so APlaces keeps the value of the last accepted
// prefix even when 3 is returned. With 4 places per hour, "1.5" makes 90 minutes, 6 places of 15;
// "1h7" makes 67 minutes, so 4 places and result 4.
int ChaineEnVolumeHoraire(const Chaine& ATexte, int32_t AMinimum, int32_t AMaximum, uint32_t APlacesParHeure,
                          int32_t& APlaces) {
  std::u16string_view t = RognerSvcW(ATexte);
  if (t.empty()) return 0;
  const int signe = Signe(t);
  const int64_t minutesParPlace = APlacesParHeure ? 60 / APlacesParHeure : 60;
  // echelle brings the decimal digits to hundredths: after one digit it is 10, so the "5" of "1.5"
  // counts 50 hundredths, or 30 minutes.
  int64_t entier = 0, fraction = 0, echelle = 100;
  bool separateur = false, decimal = false;
  for (size_t i = 0; i < t.size(); ++i) {
    const char16_t c = t[i];
    const bool dernier = i + 1 == t.size();
    if (EstChiffre(c)) {
      if (!separateur) {
        entier = entier * 10 + (c - u'0');
      } else {
        fraction = fraction * 10 + (c - u'0');
        echelle /= 10;
      }
    } else {
      // Any non-digit is taken as the single separator; only a point or a comma makes the rest
      // decimal, otherwise it is minutes.
      if (separateur) return 3;
      separateur = true;
      decimal = c == u'.' || c == u',';
    }
    if (entier > 1000000 || fraction > 1000000) return 3;
    int64_t minutes;
    if (decimal) {
      if (fraction >= 100) return 3;
      minutes = fraction * echelle * 60 / 100 + entier * 60;
    } else {
      if (fraction >= 60) return 3;
      minutes = entier * 60 + fraction;
    }
    int resultat = 0;
    // Only the whole text is held to the grid: "1h15" passes through "1h1", 61 minutes, which must
    // not be refused.
    if (dernier && minutesParPlace > 0 && minutes % minutesParPlace != 0) resultat = 4;
    int64_t places = minutes / minutesParPlace * signe;
    // More digits never reduce a positive amount, so passing the maximum ends the parse at once; a
    // negative amount is compared with it only at the end.
    if ((dernier || signe > 0) && places > AMaximum) {
      places = AMaximum;
      resultat = 2;
    }
    // The mirror case: a negative prefix under the minimum stops at once, but a positive one waits
    // for the last character, since "1" may become "12".
    if (!((!dernier && signe >= 0) || places >= AMinimum)) {
      places = AMinimum;
      resultat = 1;
    }
    APlaces = static_cast<int32_t>(places);
    if (resultat != 0) return resultat;
  }
  return 0;
}

// Works by prefixes like ChaineEnVolumeHoraire: "-1:05" gives -65, and "1h60" returns 3 with
// AMinutes left at 66.
int ChaineEnDureeMinutes(const Chaine& ATexte, int32_t& AMinutes) {
  std::u16string_view t = RognerSvcW(ATexte);
  if (t.empty()) return 0;
  const int signe = Signe(t);
  int64_t heures = 0, minutes = 0;
  bool separateur = false;
  for (char16_t c : t) {
    if (EstChiffre(c)) {
      if (separateur) minutes = minutes * 10 + (c - u'0');
      else heures = heures * 10 + (c - u'0');
    } else {
      if (separateur) return 3;
      separateur = true;
    }
    if (minutes >= 60 || heures > 1000000) return 3;
    AMinutes = static_cast<int32_t>(signe * (minutes + heures * 60));
  }
  return 0;
}

void VerifierSemaineSvcW(uint32_t ASemaine) {
  if (ASemaine == 0 || ASemaine > 52) LeverErreurSvcW(u"SupSvcWCoursSemaineHorsLimites_D", {52});
}

// Raises at the first week out of range. Order and duplicates are lost: {9, 3, 52, 3} comes back
// from DomaineEnTableauSemaines as {3, 9, 52}.
TypeDomaine TableauSemainesEnDomaine(const TZvSvcWTableauSemaines& ATableau) {
  TypeDomaine d;
  for (TZvSvcWSemaine s : ATableau) {
    VerifierSemaineSvcW(s);
    d.Inclure(s);
  }
  return d;
}

TZvSvcWTableauSemaines DomaineEnTableauSemaines(const TypeDomaine& ADomaine) {
  TZvSvcWTableauSemaines r;
  r.reserve(ADomaine.CompterSemaines());
  for (uint32_t s : ADomaine.SemainesPresentes()) r.push_back(static_cast<uint16_t>(s));
  return r;
}

TZvSvcWTableauClesCours CleCoursEnTableauClesCours(TZvSvcWCleCours ACle) { return {ACle}; }

TZvSvcWTableauClesAbsencesEtudiants CleAbsenceEnTableauClesAbsences(TZvSvcWCleAbsenceEtudiant ACle) { return {ACle}; }

TZvSvcWTableauClesCursus NumerosEnTableauClesCursus(const std::vector<uint32_t>& ANumeros) {
  return TZvSvcWTableauClesCursus(ANumeros.begin(), ANumeros.end());
}

void IdentsEnNumerosArticles(TInitialiserMessageSvcW AInitialiser, TXiClientServeur_& ATable,
                             std::span<const uint32_t> AIdents, int32_t AIndexMax, std::vector<uint32_t>& ANumeros) {
  TypeChaineComposee message;
  AInitialiser(message);
  // Bounded by the span as well as the index, so an AIndexMax past the idents reads nothing beyond
  // them and a negative one reads nothing.
  const size_t n = AIndexMax < 0 ? 0 : std::min<size_t>(static_cast<size_t>(AIndexMax) + 1, AIdents.size());
  ANumeros.assign(static_cast<size_t>(std::max<int32_t>(AIndexMax + 1, 0)), 0);
  size_t suivant = 0;
  for (size_t i = 0; i < n; ++i) {
    // Number 0 stands for an unknown ident. Found numbers are packed at the front, so the zeros of
    // the unknown ones end up last.
    if (const uint32_t numero = ATable.IdentEnNumero(AIdents[i])) ANumeros[suivant++] = numero;
    else AjouterFragment(plat::Format(u"%u", {AIdents[i]}), message);
  }
  // Waits for the end of the loop so that the message names all the unknown idents; ANumeros has
  // been overwritten by then.
  LeverSiFragmentsSvcW(message);
}

TypeEltRendu BitFormatEnEltRendu(uint32_t ABit) {
  static constexpr TypeEltRendu KElements[] = {impAffLibelle, impAffCode, impAffLibLong};
  return KElements[ABit < 3 ? ABit : 0];
}

TypeEltRenduProf BitFormatEnEltRenduProf(uint32_t ABit) {
  static constexpr TypeEltRenduProf KElements[] = {impAffProfNom,    impAffProfNomMajuscule, impAffProfPrenom,
                                                   impAffProfInitialePrenom, impAffProfCode, impAffProfCivilite};
  return KElements[ABit < 6 ? ABit : 0];
}

// Subtracts rather than testing bits: 12 with a highest position of 5 gives 8 + 4 = 12, but 9 with
// 2 takes 4, 2 and 1 and gives 7. APositionMax must stay below 32 for the shift.
uint32_t PositionsDuMasqueIcal(uint32_t AMasque, uint32_t APositionMax) {
  uint32_t reste = AMasque, positions = 0;
  for (int32_t p = static_cast<int32_t>(APositionMax); p >= 0; --p) {
    const uint32_t valeur = 1u << p;
    if (reste >= valeur) {
      positions |= valeur;
      reste -= valeur;
    }
  }
  return positions;
}
