/*
 * Implements the product layer of the net tables: choice of a layout by version, reading of the
 * header, search for tables by name and refusal of articles that cannot be converted. The header
 * comes before the articles, since it sets the count that the later steps use. The least form
 * keeps that path but stops it as soon as a table holds articles. Failures travel as exceptions
 * that carry their error as a result.
 */
#include "nettables/NetXiZV.h"

#include <cstring>

#include "foundation/text/Type_ChaineCourte.h"
#include "model/base/BaseXiZV.h"
#include "net/netbase/FormatNetFichier.h"

// The first match wins, so thresholds must go from oldest to newest. With 7.0.0 then 8.0.0,
// version 6.5 gives 0, 7.0.5 gives 1 and 8.0.0 gives -1.
int ChoisirDisposition(const TypeVersion& AVersion, std::span<const TypeDispositionNetXi> ADispositions) {
  for (size_t i = 0; i < ADispositions.size(); ++i) {
    const TypeDispositionNetXi& d = ADispositions[i];
    if (VersionInferieureAuxNumeros(AVersion, d.Version, d.SousVersion, d.Release, 0, 3)) return static_cast<int>(i);
  }
  return -1;
}

// --- TNetXiZV ---

constinit const TClasseAbstraite<> TNetXiZV::Classe{u"TNetXiZV", &TNetXiMonoFichier::Classe};

TNetXiZV::TNetXiZV(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi, TBaseXiZV* ABaseXiZV)
    : TNetXiMonoFichier(ANetBase, std::move(ANomTable), AXi, ABaseXiZV), FBaseXiZV(ABaseXiZV) {}

TypeVersion TNetXiZV::VersionBase() const { return InfosNetBase() ? InfosNetBase()->GetVersionBase() : TypeVersion{}; }
TypeVersion TNetXiZV::VersionLue() const { return InfosNetBase() ? InfosNetBase()->GetVersionFichier() : TypeVersion{}; }

void TNetXiZV::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  AInfos.GestionCanaryArticle = !VersionInferieureAuxNumeros(VersionBase(), 8, 0, 2, 0, 3);
}

bool TNetXiZV::AvertirDesynchronisationCompteur() { return !VersionInferieureAuxNumeros(VersionLue(), 6, 0, 99, 0, 4); }

void TNetXiZV::LireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  if (!dynamic_cast<TNetXiMultiFichierFormatter*>(AFormatter)) return TNetXiMonoFichier::LireEntete(AFormatter, AErreur);
  AErreur = nullptr;
  TStream* s = AFormatter->GetStream();
  const int64_t taille = TailleNetArticle();
  const int64_t debut = s ? s->GetPosition() : 0;
  // A size of 0 or less is refused here also because the count below divides by it.
  if (!s || taille <= 0 || s->GetSize() - debut < taille)
    throw EExceptionLectureStream(
        TRef<IResultat>(NouvelleErreurNet(plat::Format(u"%s : Erreur lecture entête", {NomDonnee()}))));
  s->SetPosition(debut + taille);
  // With articles of 16 bytes, 56 bytes of data leave 40 after the header: 2 articles, the last 8
  // bytes not counted.
  const int64_t nombre = (s->GetSize() - s->GetPosition()) / taille;
  // The count is kept on 32 bits, so a larger one is refused before the cast could cut it.
  if (nombre > INT32_MAX)
    throw EExceptionLectureStream(
        TRef<IResultat>(NouvelleErreurNet(plat::Format(u"%s : Erreur lecture entête", {NomDonnee()}))));
  // The header block is skipped unread, so no stored counter is available.
  if (FXi) FXi->SetCompteurIdent(0);
  FNbArticles = static_cast<int32_t>(nombre);
}

TXiClientServeur_* TNetXiZV::TableDeNom(std::u16string_view ANomClasse) const {
  return TableZVDeNom(FBaseXiZV, ANomClasse);
}

TXiClientServeur_* TableZVDeNom(TBaseXiZV* ABaseXiZV, std::u16string_view ANomClasse) {
  return ABaseXiZV ? ABaseXiZV->TableDeNom(ANomClasse) : nullptr;
}

void ErreurDeserialisationArticle(TNetXi* ATable, const Chaine& ATexte) {
  TRef<IErreur> erreur;
  ATable->AjouterErreurDeserialisation(erreur, ATexte);
  throw EExceptionDeserialisationArticle(TRef<IResultat>(erreur));
}

Chaine TexteDispositionRefusee(PTypeInfo AType, const uint8_t* AOctets) {
  for (const TControleDisposition& c : AType->Controles) {
    if (c.Sorte != scChaineCourte) continue;
    const uint8_t* o = AOctets + c.Offset;
    // The length prefix takes one byte, or two when Unite is 2. It is copied out because the
    // offset may not be aligned.
    uint16_t n = o[0];
    if (c.Unite == 2) std::memcpy(&n, o, 2);
    if (n <= c.Max) continue;
    // The short string's own conversion names the length and the type.
    try {
      if (c.Unite == 2)
        ChaineCourteEnChaine(o, static_cast<int>(c.Max));
      else
        ChaineCourteAnsiEnChaine(o, static_cast<int>(c.Max));
    } catch (const Exception& e) {
      // The conversion is called just for the message it raises; its result is not used.
      return e.Message();
    }
  }
  return u"Valeur hors bornes";
}

// --- Least form ---

TNetXiZVMinimale::TNetXiZVMinimale(TObjetInterfacable* ANetBase, Chaine ANomTable, TXiClientServeur_* AXi,
                                   TBaseXiZV* ABaseXiZV, Chaine AClasse)
    : TNetXiZV(ANetBase, std::move(ANomTable), AXi, ABaseXiZV),
      FNomClasse(std::move(AClasse)),
      FClasse(FNomClasse.c_str(), &TNetXiZV::Classe) {}

void TNetXiZVMinimale::InitialiserInfosArticle(TypeInfosArticle& AInfos) {
  TNetXiZV::InitialiserInfosArticle(AInfos);
  // Set after the inherited step, so that these values are the ones that remain.
  AInfos.TailleNetArticle = 0;
  AInfos.TailleNetArticlePersistanteFixe = false;
}

void TNetXiZVMinimale::LireDonnee(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  // Relies on the count that the header reading has set.
  if (NbArticles() != 0)
    throw EExceptionLectureFichier(TRef<IResultat>(NouvelleErreurNet(plat::Format(
        u"La table %s n'est pas encore lue par ce programme (%d articles)", {NomDonnee(), NbArticles()}))));
}

void TNetXiZVMinimale::EcrireEntete(IFormatter* AFormatter, TRef<IErreur>& AErreur) {
  // Checked before the inherited call, so a refused table does not get even its header written.
  if (GetNombreArticles() != 0)
    throw EExceptionEcritureFichier(TRef<IResultat>(NouvelleErreurNet(plat::Format(
        u"La table %s n'est pas encore écrite par ce programme (%d articles)", {NomDonnee(), GetNombreArticles()}))));
  TNetXiZV::EcrireEntete(AFormatter, AErreur);
}

void TNetXiZVMinimale::DeserialiserArticle_(const uint8_t*, void*, TRef<IErreur>&, TObject*) {
  ErreurDeserialisationArticle(this, u"Article d'une table non lue par ce programme");
}

void TNetXiZVMinimale::SerialiserArticle_(const void*, uint8_t*, TRef<IErreur>& AErreur, uint32_t) {
  // The error is built apart from AErreur and leaves with the exception.
  TRef<IErreur> e;
  AjouterErreurSerialisation(e, u"Article d'une table non écrite par ce programme");
  throw EExceptionSerialisationArticle(TRef<IResultat>(e));
}
