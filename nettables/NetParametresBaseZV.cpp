/*
 * Holds what the blocks' network forms share: choosing the version to read by, marking the reading
 * as local, moving raw bytes and raising errors that name the block. Lire finds the version and
 * passes it to LireSelonVersion, which keeps the reading flag set around the block's own LireBloc.
 * Ecrire sends the name and then leaves the values to EcrireValeurs.
 */
#include "nettables/NetParametresBaseZV.h"

#include "app/runtime/JournalEvenements.h"
#include "foundation/serial/BinaryFormatter.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/NetBase.h"

namespace {

// The version whose layouts the blocks write (and read without a net base).
TypeVersion VersionCourante() { return CreerVersion(u"ZENTAVIO", 8, 0, 6, 7); }

// A null pointer or an object that is not a TNetBase also gives null, since each cast is tested or
// passes null on.
TBaseXiZV* BaseXiZVDe(TObjetInterfacable* ANetBase) {
  auto* base = dynamic_cast<TNetBase*>(ANetBase);
  return base ? dynamic_cast<TBaseXiZV*>(base->BaseXi()) : nullptr;
}

// Control characters such as tabs and line ends count as blanks; a no-break space (U+00A0) lies
// above the space and is kept.
bool EstBlanc(char16_t c) { return c <= u' '; }

}  // namespace

TNetParametresBaseZV::TNetParametresBaseZV(TObjetInterfacable* ANetBase, TParametresBaseZV* AParametresBase)
    : TNetParametresBase(ANetBase, AParametresBase), FBaseXiZV(BaseXiZVDe(ANetBase)) {}

void TNetParametresBaseZV::Lire(IFormatter* AFormatter) { LireSelonVersion(AFormatter, VersionLecture()); }

void TNetParametresBaseZV::LireSelonVersion(IFormatter* AFormatter, const TypeVersion& AVersion) {
  // Must live until LireBloc returns. Its destructor restores the previous flag even when a value
  // raises, and a nested reading doesn't clear the outer one's flag.
  TLectureEnCours lecture(*this);
  LireBloc(AFormatter, AVersion);
}

bool TNetParametresBaseZV::GestionLocale() { return FEnLecture || TNetParametresBase::GestionLocale(); }

void TNetParametresBaseZV::CheckInitTransaction() {
  // The values being read are already the base's own, so no backup is opened for them.
  if (!FEnLecture) TNetParametresBase::CheckInitTransaction();
}

void TNetParametresBaseZV::Ecrire(IFormatter* AFormatter) {
  TNetParametresBase::Ecrire(AFormatter);
  EcrireValeurs(AFormatter);
}

TypeVersion TNetParametresBaseZV::VersionLecture() const {
  TRef<IInfosNetBase> infos = NetBase() ? Supports<IInfosNetBase>(NetBase()) : TRef<IInfosNetBase>();
  return infos ? infos->GetVersionBase() : VersionCourante();
}

TypeEtatsBase TNetParametresBaseZV::EtatsBase() const {
  TRef<IInfosNetBase> infos = NetBase() ? Supports<IInfosNetBase>(NetBase()) : TRef<IInfosNetBase>();
  return infos ? infos->GetEtatsBase() : 0;
}

// For two blanks, "ab" and one blank, debut is 2 and fin is 4, which keeps "ab". For a text of
// blanks only, both end at its size and the result is empty.
Chaine TNetParametresBaseZV::Elaguer(const Chaine& texte) {
  size_t debut = 0;
  size_t fin = texte.size();
  while (debut < fin && EstBlanc(texte[debut])) ++debut;
  while (fin > debut && EstBlanc(texte[fin - 1])) --fin;
  return texte.substr(debut, fin - debut);
}

void TNetParametresBaseZV::LireBrut(IFormatter* AFormatter, void* AOctets, int ATaille) const {
  // Raw bytes exist only on the binary interface, so another formatter is refused with its own
  // detail, apart from a failed read.
  auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!binaire) ErreurLecture(u"formatter non binaire");
  if (binaire->Read(AOctets, ATaille) < 0) ErreurLecture();
}

void TNetParametresBaseZV::EcrireBrut(IFormatter* AFormatter, const void* AOctets, int ATaille) const {
  auto* binaire = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!binaire || binaire->Write(AOctets, ATaille) < 0) ErreurEcriture();
}

void TNetParametresBaseZV::ErreurLecture(const Chaine& ADetail) const {
  Chaine texte = plat::Format(u"Paramètres de base %s : erreur de lecture", {ParametresBase()->Nom()});
  if (!ADetail.empty()) texte += u" (" + ADetail + u")";
  throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(texte)));
}

void TNetParametresBaseZV::ErreurEcriture() const {
  throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(
      plat::Format(u"Paramètres de base %s : erreur d'écriture", {ParametresBase()->Nom()}))));
}

// Only records the anomaly and returns, so the caller can keep its value and go on reading, unlike
// after ErreurLecture.
void TNetParametresBaseZV::Journaliser(const Chaine& ADetail) const {
  TSingletonJournalEvenements::AjoutEvenement(
      u"Base", u"Anomalie", plat::Format(u"Lecture des paramètres de base %s", {ParametresBase()->Nom()}), ADetail,
      1);
}
