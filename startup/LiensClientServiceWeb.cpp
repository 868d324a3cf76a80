/*
 * Moves a net base to and from a byte stream and gives the product object its default behaviour.
 * Reading and writing use the same formatter settings, UTF-8 with a size prefix, so that one side
 * can read the other. The product object finds its net base anew at each call and applies the
 * stream functions or the rules to it.
 */
#include "startup/LiensClientServiceWeb.h"

#include "foundation/object/Possede.h"
#include "foundation/serial/BinaryFormatter.h"
#include "foundation/serial/Streams.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/ListeNetBases.h"
#include "net/netbase/NetBase.h"
#include "nettables/NetBaseZV.h"
#include "rules/SupApresChargement.h"

namespace {
// A size-prefixed binary formatter in UTF-8 over a memory stream it owns.
struct TFormatterFlux {
  // Must stay declared before Formatter, whose initialiser uses it. The last argument there gives
  // the stream to the formatter, so it is not freed here.
  TMemoryStream* Flux = Creer<TMemoryStream>();  // the formatter's
  TPossede<TBinaryFormatterWithSize> Formatter = CreerPossede<TBinaryFormatterWithSize>(TEncoding::Utf8, true, Flux, true);
};
}  // namespace

bool LireBaseDepuisFlux(TNetBase* ANetBase, TOctetsFlux AFlux) {
  if (!ANetBase) return false;
  try {
    TMemoryStream flux(AFlux.data(), static_cast<int64_t>(AFlux.size()));
    // Here the stream is a local, so false leaves it out of the formatter's ownership; declared
    // later, the formatter is destroyed first.
    TPossede<TBinaryFormatterWithSize> f(Creer<TBinaryFormatterWithSize>(TEncoding::Utf8, true, &flux, false));
    Chaine nom;
    f->Read(nom);
    // The name must be read and accepted before the base, which follows it in the stream.
    if (nom.empty() || !ANetBase->SetNomBase(nom)) return false;
    TRef<IErreur> erreur;
    ANetBase->LireBaseDepuisStream(f.get(), erreur);
    // The result rests on the state of the base, not on `erreur`.
    return ANetBase->EstChargee();
  } catch (const Exception&) {
    return false;
  }
}

void EcrireBaseDansFlux(TNetBase* ANetBase, std::vector<uint8_t>& AFlux) {
  if (!ANetBase) return;
  TFormatterFlux f;
  try {
    TRef<IErreur> erreur;
    ANetBase->EcrireBase(f.Formatter.get(), erreur);
  } catch (const Exception&) {
  }
  const std::string& octets = f.Flux->Octets();
  // Replaces the former content of AFlux, also after an exception; a null base returns earlier and
  // leaves it as it was.
  AFlux.assign(octets.begin(), octets.end());
}

TProduitNetClientServiceWeb::TProduitNetClientServiceWeb() {
  ProcReparerCoursApresChargement = [this] {
    // The `::` is needed: the member of the same name would hide the rule.
    if (TBaseXiZV* b = BaseProduitCourante()) ::ReparerCoursApresChargement(b);
  };
  // The visibility and the refresh set belong to the working copy.
  ProcTraiterApresLectureInfosUtilisateur = [this] {
    if (TBaseXiZV* b = BaseProduitCourante(); b && b == BaseXiZV()) ::TraiterApresLectureInfosUtilisateur();
  };
}

TNetBase* TProduitNetClientServiceWeb::BaseCourante() const {
  // Once the procedure is set its answer stands, even null: the main base is not tried after it.
  return NetBaseCourante ? NetBaseCourante() : ::NetBaseCourante();
}

TBaseXiZV* TProduitNetClientServiceWeb::BaseProduitCourante() const {
  // The cast gives null for no base as for one of another kind, so one test covers both.
  auto* net = dynamic_cast<TNetBaseZV*>(BaseCourante());
  return net ? net->BaseXiZV() : nullptr;
}

bool TProduitNetClientServiceWeb::LireBase(TOctetsFlux AFlux) { return LireBaseDepuisFlux(BaseCourante(), AFlux); }

void TProduitNetClientServiceWeb::EcrireBase(std::vector<uint8_t>& AFlux) { EcrireBaseDansFlux(BaseCourante(), AFlux); }
