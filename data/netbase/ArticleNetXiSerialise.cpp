/*
 * Copies an article out of its table at construction, writes it behind a short header, and on
 * reading checks that header before the local table fills the buffer. The table does the reading
 * and writing of the content itself. Since the destructor looks the table up again, a net base
 * given at construction must outlive the article.
 */
#include "data/netbase/ArticleNetXiSerialise.h"

#include "foundation/object/Ressources.h"
#include "foundation/serial/Streams.h"

namespace {
ZV_RESSOURCE(STailleArticleLu, u"%s : article reçu de %d octets au lieu de %d");
}  // namespace

constinit const TClasseDe<TArticleNetXiSerialise> TArticleNetXiSerialise::Classe{u"TArticleNetXiSerialise",
                                                                                 &TObjetSerialisable::Classe};

TArticleNetXiSerialise::TArticleNetXiSerialise(TNetXi* ANetXi, uint32_t ANumero)
    : FNetBase(ANetXi->NetBase()), FNomDonnee(ANetXi->NomDonnee()), FTaille(ANetXi->TailleNetArticle()) {
  // With number 0 the buffer stays empty and the ident 0 until DeserialiserTout fills them.
  if (ANumero != 0) {
    FNetArticle.assign(static_cast<size_t>(FTaille), 0);
    ANetXi->SerialisationXiArticle(ANumero, FIdent, FNetArticle);
  }
}

TArticleNetXiSerialise::~TArticleNetXiSerialise() {
  if (TNetXi* t = NetXi()) t->FinaliserNetArticle(FNetArticle);
}

TNetXi* TArticleNetXiSerialise::NetXi() const {
  // The cast also gives nil when the name belongs to a datum of another kind.
  return dynamic_cast<TNetXi*>(NetDonneeDeNom(FNetBase, FNomDonnee));
}

void TArticleNetXiSerialise::SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::SerialiserTout(AFormatter, AFormat);
  AFormatter->Write(FIdent);
  AFormatter->Write(FTaille);
  if (TNetXi* t = NetXi()) {
    // The table writes exactly its stored size.
    FNetArticle.resize(static_cast<size_t>(t->TailleNetArticle()), 0);
    t->EcrireNetArticle_(AFormatter, FNetArticle);
  }
}

void TArticleNetXiSerialise::DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TObjetSerialisable::DeserialiserTout(AFormatter, AFormat);
  bool ok = false;
  try {
    ok = AFormatter->Read(FIdent) >= 0 && AFormatter->Read(FTaille) >= 0;
  } catch (Exception&) {
    ok = false;  // reported below, with the table's name
  }
  TNetXi* t = NetXi();
  if (!t) {
    // Without the table the content cannot be interpreted: a readable header is accepted and
    // nothing more is consumed.
    if (!ok) throw EExceptionLectureFichier(TRef<IResultat>());
    return;
  }
  TStream* flux = AFormatter->GetStream();
  const int64_t reste = flux ? flux->GetSize() - flux->GetPosition() : 0;
  // These tests precede the allocation, so a size read from the stream never sets the buffer's
  // length unless it equals the table's own. The comparison with the remaining bytes concerns
  // tables whose persistent size is fixed.
  if (!ok || FTaille != t->TailleNetArticle() || FTaille < 0 ||
      (t->InfosArticle().TailleNetArticlePersistanteFixe && FTaille > reste))
    throw EExceptionLectureFichier(TRef<IResultat>(
        NouvelleErreurNet(plat::Format(LoadResString(STailleArticleLu), {FNomDonnee, FTaille, t->TailleNetArticle()}))));
  FNetArticle.assign(static_cast<size_t>(FTaille), 0);
  t->LireNetArticle_(AFormatter, FNetArticle);
}
