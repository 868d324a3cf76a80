/*
 * Carries one service call from a proxy to a peer and brings its outputs back through the same
 * byte block. On the calling side, the invoker copies the caller's stream into a new order,
 * executes it synchronously, then copies the block back once the answer is in. On the executing
 * side, the order finds its proxy list, picks the service's proxy and runs the method on that
 * block. Each write method and its read counterpart must keep the same field order. A single
 * replaceable action, shared by all invokers, runs between the answer's arrival and the copy back.
 */
#include "net/services/OrdreInvocationService.h"

#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "net/orders/Interlocuteur.h"
#include "net/orders/ObjetReseau.h"
#include "platform/guid/Guid.h"
#include "platform/init/Unites.h"

#include <utility>

const TClasseDe<TOrdreInvocationService, TClasseOrdreReseau> TOrdreInvocationService::Classe{
    u"TOrdreInvocationService", &TRequeteReseau::Classe};

namespace {

// The block: its size (Integer), then its bytes from its start.
void EcrireBloc(IFormatter* AFormatter, const TMemoryStream& ABloc) {
  // The bytes follow the size unframed, through the formatter's stream: inputs of 8 bytes give 08
  // 00 00 00 and then those 8 bytes. An empty block is just four zero bytes.
  const std::string& octets = ABloc.Octets();
  AFormatter->Write(static_cast<int32_t>(octets.size()));
  AFormatter->GetStream()->WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
}

// Appends the block read to ABloc. The size is checked against what
// remains before anything is allocated; a negative size is refused.
void LireBloc(IFormatter* AFormatter, TMemoryStream& ABloc) {
  int32_t taille = 0;
  AFormatter->Read(taille);
  if (taille < 0) ErreurLectureFlux();
  // One byte per element, so a size of 3 with 2 bytes left is refused.
  if (AFormatter->ControlerNombre(taille, 1) != 0) ErreurLectureFlux();
  if (taille == 0) return;
  const int64_t debut = ABloc.GetSize();
  // Grown before Memory() is taken, since growing may move the buffer. With 2 bytes held and 2 to
  // read, the size becomes 4 and the read starts at offset 2.
  ABloc.SetSize(debut + taille);
  AFormatter->GetStream()->ReadBuffer(ABloc.Memory() + debut, taille);
  ABloc.Seek(0, TSeekOrigin::soBeginning);
}

// Copies the whole source whatever its position, and rewinds the copy for its reader. The two
// streams must differ, because the destination is cleared before the source is read.
void CopierBloc(TMemoryStream& ADestination, const TMemoryStream& ASource) {
  ADestination.Clear();
  const std::string& octets = ASource.Octets();
  ADestination.WriteBuffer(octets.data(), static_cast<int64_t>(octets.size()));
  ADestination.Seek(0, TSeekOrigin::soBeginning);
}

// Frees the order on every way out of Invoquer, exceptions included.
struct TLibererOrdre {
  TObject* Objet;
  ~TLibererOrdre() { Liberer(Objet); }
};

}  // namespace

void TOrdreInvocationService::TraiterOrdre(TRef<IResultat>& AResultat) {
  IInterface* cible = TGestionnaireIdentificationReseau::AccederObjetReseau(FIdentifiantCible);
  auto* liste = dynamic_cast<TListeProxiesServicesInvocables*>(cible);
  // An unregistered identifier and an object of another type both end here, as the cast gives null
  // for either.
  if (!liste)
    throw Exception(u"Liste de services non recensée " + plat::GuidToString(FIdentifiantCible));
  TRef<IProxyServiceInvocable> proxy = liste->ProxyDeService(FService);
  // The inputs are read from the current position, so the block is rewound first; the same stream
  // then receives the outputs.
  FDonnees.Seek(0, TSeekOrigin::soBeginning);
  proxy->InvoquerLocalement(FIndiceMethode, Interlocuteur() ? Interlocuteur()->ContexteSerialisation() : nullptr,
                            &FDonnees);
  // The method's own result travels among the outputs.
  AResultat = nullptr;
}

void TOrdreInvocationService::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->Write(FIdentifiantCible);
  AFormatter->Write(FService);
  AFormatter->Write(FIndiceMethode);
  EcrireBloc(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->Read(FIdentifiantCible);
  AFormatter->Read(FService);
  AFormatter->Read(FIndiceMethode);
  LireBloc(AFormatter, FDonnees);
}

void TOrdreInvocationService::SerialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::SerialiserReponse(AFormatter, AFormat);
  EcrireBloc(AFormatter, FDonnees);
}

void TOrdreInvocationService::DeserialiserReponse(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TRequeteReseau::DeserialiserReponse(AFormatter, AFormat);
  // The order still holds the inputs it sent, and LireBloc appends: without this, 8 bytes of
  // inputs would precede the outputs.
  FDonnees.Clear();
  LireBloc(AFormatter, FDonnees);
}

namespace {
// Main thread only, as the invocations.
TReponseInvocationRecue GReponseRecue;
}  // namespace

void TNetInvocateurService::Invoquer(const TGUID& AService, int32_t AIndiceMethode, int32_t AAutorisationsSpeciales,
                                     TMemoryStream* ADonnees) {
  auto* ordre = Creer<TOrdreInvocationService>(FInterlocuteur);
  TLibererOrdre liberer{ordre};
  ordre->SetIdentifiantCible(FIdentifiantCible);
  ordre->SetService(AService);
  ordre->SetIndiceMethode(AIndiceMethode);
  // The order works on a copy, so a failure before the final copy leaves the caller's inputs
  // intact.
  CopierBloc(*ordre->Donnees(), *ADonnees);
  TRef<IResultat> resultat;
  ordre->Executer(&TComportementSynchrone::Classe, FAutorisationsDeBase | AAutorisationsSpeciales, resultat);
  // A result here means the call itself failed; raising it skips both the action and the copy
  // back.
  if (resultat) resultat->DeclencherException();
  if (GReponseRecue) GReponseRecue();
  CopierBloc(*ADonnees, *ordre->Donnees());
}

// The caller should keep the returned action and set it again afterwards, so that nested uses
// restore each other.
TReponseInvocationRecue DefinirReponseInvocationRecue(TReponseInvocationRecue AAction) {
  return std::exchange(GReponseRecue, std::move(AAction));
}

TRef<IInterface> TNetInvocateurService::GetContexteSerialisation() {
  return FInterlocuteur ? FInterlocuteur->ContexteSerialisation() : nullptr;
}

// The invoker keeps a plain pointer to the interlocutor, which must therefore outlive every
// reference returned here.
TRef<IInvocateurService> CreerInvocateurService(TInterlocuteur* AInterlocuteur, const TGUID& AIdentifiantCible,
                                                uint32_t ATypeDeClient) {
  return TRef<IInvocateurService>(Creer<TNetInvocateurService>(AInterlocuteur, AIdentifiantCible, ATypeDeClient));
}

TRef<IInvocateurService> CreerInvocateurGestionProxies(TInterlocuteur* AInterlocuteur, uint32_t ATypeDeClient) {
  return CreerInvocateurService(AInterlocuteur, KIdentifiantGestionProxies, ATypeDeClient);
}

void DeclarerClassesInvocationService() { DeclarerClasseRecevable(&TOrdreInvocationService::Classe); }

ZV_UNITE(OrdreInvocationService, KNiveauUniteReseau, &DeclarerClassesInvocationService, nullptr);
