/*
 * Writes, reads and applies the commands that report a change to a net datum. The common class
 * fixes the order for each mode: the mode's own header if it has one, the datum's name, then the
 * part supplied by the derived class. On reading, the name is resolved first because an article
 * needs its table. A packed article stays as bytes until Article() is first called, while a
 * parameter command is decoded at once. The functions at the end link both classes to their short
 * names and make them receivable.
 */
#include "net/commandes/CommandeModification.h"

#include "data/netbase/ContexteSerialisation.h"
#include "foundation/object/Ressources.h"
#include "foundation/serial/Streams.h"
#include "net/NiveauUniteReseau.h"
#include "net/netbase/FormatNetFichier.h"
#include "net/orders/ClassesRecevables.h"

namespace {
ZV_RESSOURCE(SSansContexte, u"Elément inexistant : %s");
ZV_RESSOURCE(SPasUneTable, u"La donnée %s n'est pas une table");

// Copying a whole stream needs the binary interface. Callers use the result without testing it, so
// a formatter of another kind has to end here in a read error.
IBinaryFormatter* Binaire(IFormatter* AFormatter) {
  auto* b = dynamic_cast<IBinaryFormatter*>(AFormatter);
  if (!b) ErreurLectureFlux();
  return b;
}
}  // namespace

constinit const TClasseAbstraite<TClasseOrdreReseau> TCommandeModification::Classe{u"TCommandeModification",
                                                                                   &TNotificationReseau::Classe};
constinit const TClasseDe<TCommandeModificationArticle, TClasseOrdreReseau> TCommandeModificationArticle::Classe{
    u"TCommandeModificationArticle", &TCommandeModification::Classe};
constinit const TClasseDe<TCommandeModificationParametreBase, TClasseOrdreReseau>
    TCommandeModificationParametreBase::Classe{u"TCommandeModificationParametreBase", &TCommandeModification::Classe};

// --- Common part ---

TCommandeModification::TCommandeModification(TCustomNetDonnee* ANetDonnee) : FNetDonnee(ANetDonnee) {}

void TCommandeModification::TraiterOrdre(TRef<IResultat>& AResultat) {
  AResultat = nullptr;
  // Without a datum there is nobody to apply the command; the answer is then the null result set
  // above, the same as when no error is reported.
  if (!FNetDonnee) return;
  TRef<IErreur> erreur;
  FNetDonnee->TraiterCommandeModification(this, erreur);
  AResultat = TRef<IResultat>(erreur);
}

// A command without a datum writes an empty string rather than nothing, so the fields that follow
// keep their place.
void TCommandeModification::EcrireNomDonnee(IFormatter* AFormatter) {
  AFormatter->Write(FNetDonnee ? FNetDonnee->NomDonnee() : Chaine());
}

void TCommandeModification::LireNomDonnee(IFormatter* AFormatter) {
  Chaine nom;
  if (AFormatter->Read(nom) < 0) ErreurLectureFlux();
  TRef<IContexteSerialisation> contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  if (!contexte) throw EListError(plat::Format(LoadResString(SSansContexte), {nom}));
  // The cast gives null both for an unknown name and for a known object that is not a net datum,
  // so both end in the same message, for example `Elément inexistant : Sites`.
  FNetDonnee = dynamic_cast<TCustomNetDonnee*>(contexte->ObjetConnu(nom));
  if (!FNetDonnee) throw EListError(plat::Format(LoadResString(SSansContexte), {nom}));
}

void TCommandeModification::SerialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::SerialiserRequete(AFormatter, AFormat);
  EcrireNomDonnee(AFormatter);
  SerialiserPartie(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserRequete(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  TNotificationReseau::DeserialiserRequete(AFormatter, AFormat);
  LireNomDonnee(AFormatter);
  DeserialiserPartie(AFormatter, AFormat, false);
}

void TCommandeModification::SerialiserFichierCommandes(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  EcrireNomDonnee(AFormatter);
  SerialiserPartie(AFormatter, AFormat);
}

void TCommandeModification::DeserialiserFichierCommandes(IFormatter* AFormatter,
                                                         TypeClasseFormatSerialisation AFormat) {
  LireNomDonnee(AFormatter);
  DeserialiserPartie(AFormatter, AFormat, false);
}

// The leading string and Boolean are read only to move past them; without these reads
// LireNomDonnee would take their bytes for the datum's name.
void TCommandeModification::DeserialiserFichierCommandesPlusFormat(IFormatter* AFormatter,
                                                                   TypeClasseFormatSerialisation AFormat) {
  Chaine ignoree;
  bool ignore = false;
  if (AFormatter->Read(ignoree) < 0 || AFormatter->Read(ignore) < 0) ErreurLectureFlux();
  // Must come before the inline article, whose table is taken from FNetDonnee.
  LireNomDonnee(AFormatter);
  DeserialiserPartie(AFormatter, AFormat, true);
}

void TCommandeModification::DeserialiserFichierCommandesAvantArticleNetXiSerialise(
    IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  bool ignore = false;
  if (AFormatter->Read(ignore) < 0) ErreurLectureFlux();
  LireNomDonnee(AFormatter);
  DeserialiserPartie(AFormatter, AFormat, true);
}

// --- Article command ---

TCommandeModificationArticle::TCommandeModificationArticle(TNetXi* ANetDonnee, uint32_t ANumeroArticle,
                                                           T_NetCommande ACommande)
    : TCommandeModification(ANetDonnee) {
  SetCommande(ACommande);
  if (ANetDonnee) FArticleNetXiSerialise = CreerPossede<TArticleNetXiSerialise>(ANetDonnee, ANumeroArticle);
}

TCommandeModificationArticle::~TCommandeModificationArticle() {
  LibererFormateur();  // the kept bytes before the article
}

void TCommandeModificationArticle::LibererFormateur() {
  FFormateurNetXiSerialise.Remplacer();
  FFormatNetXiSerialise = nullptr;
}

// FNetDonnee may be null or a datum of another type; both raise EListError here, with an empty
// name in the message when it is null.
TNetXi* TCommandeModificationArticle::NetXi() const {
  auto* t = dynamic_cast<TNetXi*>(FNetDonnee);
  if (!t)
    throw EListError(plat::Format(LoadResString(SPasUneTable), {FNetDonnee ? FNetDonnee->NomDonnee() : Chaine()}));
  return t;
}

// Gives the article, completed on first need. The waiting formatter is moved into a local before
// it is read, so a read that throws still releases the bytes and leaves none pending for the next
// call.
TArticleNetXiSerialise* TCommandeModificationArticle::Article() {
  if (!FArticleNetXiSerialise) FArticleNetXiSerialise = CreerPossede<TArticleNetXiSerialise>(NetXi(), 0u);
  if (FFormateurNetXiSerialise) {
    // The kept bytes are read once, whatever happens.
    TPossede<TBinaryFormatter> f = std::move(FFormateurNetXiSerialise);
    TypeClasseFormatSerialisation format = FFormatNetXiSerialise;
    FFormatNetXiSerialise = nullptr;
    format->DeserialiserObjet(FArticleNetXiSerialise.get(), f.get());
  }
  return FArticleNetXiSerialise.get();
}

// Goes through Article() so that waiting bytes are decoded first; decoded afterwards, they would
// overwrite the new identifier.
void TCommandeModificationArticle::SetIdent(uint32_t AIdent) { Article()->SetIdent(AIdent); }

// The article goes to a memory stream first so that its byte count can precede it: for an 8-byte
// record, 1 flag byte, 4 of identifier, 4 of size and 8 of data give a count of 17. Calling
// Article() also means that a received command passed on unread is unpacked here and packed again.
void TCommandeModificationArticle::SerialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  AFormatter->Write(FCommande);
  TMemoryStream flux;
  {
    TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(AFormatter->GetEncodage(), true, &flux, false);
    AFormat->SerialiserObjet(Article(), f.get());
  }
  flux.SetPosition(0);
  Binaire(AFormatter)->Write(&flux);
}

void TCommandeModificationArticle::DeserialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat,
                                                      bool AEnLigne) {
  if (AFormatter->Read(FCommande) < 0) ErreurLectureFlux();
  // Drops what the constructor or an earlier read left; old waiting bytes would otherwise be
  // decoded by the next call to Article().
  LibererFormateur();
  FArticleNetXiSerialise.Remplacer();
  // An inline article has no byte count of its own in front, so it cannot be set aside as a block:
  // it is decoded now, which also brings the formatter to the item that follows.
  if (AEnLigne) {
    FArticleNetXiSerialise = CreerPossede<TArticleNetXiSerialise>(NetXi(), 0u);
    AFormat->DeserialiserObjet(FArticleNetXiSerialise.get(), AFormatter);
    return;
  }
  auto* flux = Creer<TMemoryStream>();
  // The formatter owns the stream from here on (last argument true), so a failed copy below frees
  // both.
  TPossede<TBinaryFormatter> f = CreerPossede<TBinaryFormatter>(AFormatter->GetEncodage(), true, flux, true);
  if (Binaire(AFormatter)->Read(flux) < 0) ErreurLectureFlux();
  flux->SetPosition(0);
  FFormateurNetXiSerialise = std::move(f);
  FFormatNetXiSerialise = AFormat;
}

// --- Parameter command ---

TCommandeModificationParametreBase::TCommandeModificationParametreBase(TCustomNetDonnee* ANetDonnee,
                                                                       int32_t AIdentifiantMethode,
                                                                       const std::vector<TCustomParametre*>& AParametres,
                                                                       Chaine ANomParametresBase)
    : TCommandeModification(ANetDonnee),
      FNomParametresBase(std::move(ANomParametresBase)),
      FIdentifiantMethode(AIdentifiantMethode),
      FParametres(Creer<TDictionnaireParametres>()) {
  for (TCustomParametre* p : AParametres) FParametres->SetValeur(p->Nom(), p);
}

TCommandeModificationParametreBase::~TCommandeModificationParametreBase() = default;

void TCommandeModificationParametreBase::SerialiserPartie(IFormatter* AFormatter,
                                                          TypeClasseFormatSerialisation) {
  AFormatter->Write(FNomParametresBase);
  AFormatter->Write(FIdentifiantMethode);
  const int nombre = FParametres->NombreCles();
  AFormatter->Write(static_cast<int32_t>(nombre));
  for (int i = 0; i < nombre; ++i) {
    const Chaine nom = FParametres->NiemeCle(i);
    AFormatter->Write(nom);
    AFormatter->SerialiserObjet(FParametres->GetValeur(nom), &TFSElements::Classe);
  }
}

// The layout is the same in the older files, so the inline flag is ignored.
void TCommandeModificationParametreBase::DeserialiserPartie(IFormatter* AFormatter, TypeClasseFormatSerialisation,
                                                            bool) {
  // The count is checked before the loop starts: 1000 parameters would need at least 8000 more
  // bytes, two 4-byte counts each.
  int32_t nombre = 0;
  if (AFormatter->Read(FNomParametresBase) < 0 || AFormatter->Read(FIdentifiantMethode) < 0 ||
      AFormatter->Read(nombre) < 0)
    ErreurLectureFlux();
  // Each parameter takes at least its name's and its class name's counts.
  if (nombre < 0 || AFormatter->ControlerNombre(nombre, 8) < 0) ErreurLectureFlux();
  for (int32_t i = 0; i < nombre; ++i) {
    Chaine nom;
    if (AFormatter->Read(nom) < 0) ErreurLectureFlux();
    TObject* lu = AFormatter->DeserialiserObjet(&TFSElements::Classe);
    auto* parametre = dynamic_cast<TCustomParametre*>(lu);
    if (!parametre) {
      // Nothing else owns the object yet, so it has to go before the error is raised. A null
      // object and one of a foreign class end the same way.
      Liberer(lu);
      ErreurLectureFlux();
    }
    parametre->SetNom(nom);
    FParametres->SetValeur(nom, parametre);
  }
}

namespace {
// One side of the link between a command class and its alias: it answers
// the other side's meta-information through the shared link, which either
// side may drop.
class TDelegueAvecAliasCommande : public TObjetInterfacable, public virtual IAvecAliasCommande {
  ZV_INTERFACES(TObjetInterfacable, IAvecAliasCommande)
 public:
  explicit TDelegueAvecAliasCommande(TRef<ILienInterfaces> AInterfaces)
      : TObjetInterfacable(true), FInterfaces(std::move(AInterfaces)) {}
  // The link is asked on each call. The delegate keeps no direct reference to the alias, which
  // would close a circle with the one kept the other way.
  TRef<IMetaInfo> GetMetaInfoAlias() override { return Supports<IMetaInfo>(FInterfaces->GetSource()); }

 private:
  TRef<ILienInterfaces> FInterfaces;
};

class TDelegueAliasCommande : public TObjetInterfacable, public virtual IAliasCommande {
  ZV_INTERFACES(TObjetInterfacable, IAliasCommande)
 public:
  explicit TDelegueAliasCommande(TRef<ILienInterfaces> AInterfaces)
      : TObjetInterfacable(true), FInterfaces(std::move(AInterfaces)) {}
  TRef<IMetaInfo> GetMetaInfoClasse() override { return Supports<IMetaInfo>(FInterfaces->GetSource()); }

 private:
  TRef<ILienInterfaces> FInterfaces;
};
}  // namespace

void DeclarerAliasCommande(const TClasseObjetSerialisable* AClasse, const TGUID& AGuidAlias, const Chaine& ANomAlias) {
  TVerrouMetaInfo verrou;
  DeclarerClasseCommandeFichier(AClasse);
  const TRef<IMetaInfoClasse> classe = AClasse->DeclarerMetaInfoClasse();
  // A second declaration stops here and leaves the first pair of links in place; the file
  // declaration above runs each time.
  if (Supports<IAvecAliasCommande>(classe)) return;
  const TRef<IMetaInfo> alias = TSingletonMetaInfo::GetMetaInfo(AGuidAlias, ANomAlias);
  auto* referencement = Creer<TReferencementMutuelDInterfaces>();  // freed with its last link
  TRef<ILienInterfaces> versClasse = referencement->GetLien(IAvecAliasCommande::IID);
  versClasse->SetSource(classe.get());
  TRef<ILienInterfaces> versAlias = referencement->GetLien(IAliasCommande::IID);
  versAlias->SetSource(alias.get());
  // The links cross: the class's side receives the link whose source is the alias, and the alias's
  // side the other. Swapped, each would answer with itself.
  classe->AjouterInterface(IAvecAliasCommande::IID, Creer<TDelegueAvecAliasCommande>(versAlias));
  alias->AjouterInterface(IAliasCommande::IID, Creer<TDelegueAliasCommande>(versClasse));
}

void DeclarerCommandesModification() {
  DeclarerAliasCommande(&TCommandeModificationArticle::Classe, GUID_ALIAS_COMMANDE_ARTICLE, ALIAS_COMMANDE_ARTICLE);
  DeclarerAliasCommande(&TCommandeModificationParametreBase::Classe, GUID_ALIAS_COMMANDE_PARAMETRE_BASE,
                        ALIAS_COMMANDE_PARAMETRE_BASE);
  DeclarerClasseRecevable(&TCommandeModificationArticle::Classe);
  // The parameter classes below have to be receivable too, since DeserialiserPartie reads each
  // parameter as an object named by its class.
  DeclarerClasseRecevable(&TCommandeModificationParametreBase::Classe);
  // The values a parameter command carries.
  for (const TClasseObjetSerialisable* c : TParametresBase::ClassesParametres()) DeclarerClasseRecevable(c);
}

namespace {
ZV_UNITE(CommandeModification, KNiveauUniteReseau, &DeclarerCommandesModification, nullptr);
}  // namespace
