/*
 * Reads and writes the file of a base: a fixed header, an optional count of tables, an optional
 * PARAM section, then DATA sections and finally CMD sections, each section carrying its size.
 * TListeNetFormatterClass looks at the first bytes to choose a TClasseNetFormatter, which creates
 * the formatter that does the work. TNetDatabaseFormatter reserves four bytes before a section's
 * content and fills them in afterwards, and reading compares that size with what was consumed. The
 * calls must follow the file's order: header, tables while there is a next one, then commands.
 * Another path scans the sections without loading them, to copy a file with some tables left out.
 */
#include "net/netbase/FormatNetFichier.h"

#include <algorithm>
#include <cstring>

#include "app/system/Fichiers.h"
#include "data/netbase/FichierReseau.h"
#include "data/netbase/ContexteSerialisation.h"
#include "foundation/serial/FluxAReserves.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/commandes/CommandeModification.h"
#include "net/netbase/NetBase.h"
#include "net/orders/OrdreReseau.h"
#include "platform/text/Format.h"

namespace {

// Lowest byte first, whatever the machine's own order: 2120 is 0x0848 and is written as 48 08.
// ATaille may not exceed 4, as a shift by 32 bits or more is undefined.
void EcrireLE(char* AOctets, uint32_t AValeur, int ATaille) {
  for (int i = 0; i < ATaille; ++i) AOctets[i] = static_cast<char>((AValeur >> (8 * i)) & 0xFF);
}
uint32_t LireLE(const uint8_t* AOctets, int ATaille) {
  uint32_t v = 0;
  // The cast comes before the shift: a byte of 0x80 or more moved up 24 places would overflow a
  // signed int.
  for (int i = 0; i < ATaille; ++i) v |= static_cast<uint32_t>(AOctets[i]) << (8 * i);
  return v;
}

// What the commands of a base file name: the base's data first, then what
// is declared to the context.
class TContexteNetBase : public TContexteSerialisation {
 public:
  explicit TContexteNetBase(TNetBase* ANetBase) : FNetBase(ANetBase) {}
  TObject* ObjetConnu(const Chaine& ANom) override {
    // A table of the base wins over a declared object of the same name. Without a base the lookup
    // goes straight to the declared objects.
    if (TCustomNetDonnee* d = FNetBase ? FNetBase->NetDonneeDeNom(ANom) : nullptr) return d;
    return TContexteSerialisation::ObjetConnu(ANom);
  }

 private:
  TNetBase* FNetBase;
};

}  // namespace

// Byte layout: signature at 0, file version and subversion at 2 and 3, the application name at 4
// as a length byte and 255 characters, then four numbers of 4 bytes at 260, 264, 268 and 272.
// DecoderEnteteNetFichier uses the same offsets, so both must change together.
std::string EncoderEnteteNetFichier(const TypeEnteteNetFichier& AEntete) {
  // The copy below moves exactly 256 bytes; a record of another size would shift or overrun the
  // numbers that start at 260.
  static_assert(sizeof(AEntete.VersionBase.NomApplication) == 256);
  std::string o(KTailleEnteteNetFichier, '\0');
  EcrireLE(&o[0], AEntete.Signature, 2);
  o[2] = static_cast<char>(AEntete.VersionFichier);
  o[3] = static_cast<char>(AEntete.SousVersionFichier);
  std::memcpy(&o[4], &AEntete.VersionBase.NomApplication, 256);
  const TypeVersion& v = AEntete.VersionBase;
  const uint32_t numeros[] = {v.NoVersion, v.NoSousVersion, v.NoRelease, v.NoSousRelease};
  for (int i = 0; i < 4; ++i) EcrireLE(&o[260 + 4 * i], numeros[i], 4);
  return o;
}

// Takes no length, so the caller must supply the whole header. The signature and the versions are
// decoded without being judged; checking them is left to the caller.
TypeEnteteNetFichier DecoderEnteteNetFichier(const uint8_t* AOctets) {
  TypeEnteteNetFichier e;
  e.Signature = static_cast<uint16_t>(LireLE(AOctets, 2));
  e.VersionFichier = AOctets[2];
  e.SousVersionFichier = AOctets[3];
  // A stored length beyond the text's bytes is cut to what the record holds.
  DefinirNomApplicationVersion(e.VersionBase,
                               plat::FromAnsi(std::string_view(reinterpret_cast<const char*>(AOctets + 5),
                                                               std::min<size_t>(AOctets[4], 255))));
  e.VersionBase.NoVersion = LireLE(AOctets + 260, 4);
  e.VersionBase.NoSousVersion = LireLE(AOctets + 264, 4);
  e.VersionBase.NoRelease = LireLE(AOctets + 268, 4);
  e.VersionBase.NoSousRelease = LireLE(AOctets + 272, 4);
  return e;
}

const TRef<TClassesAdmises>& ClassesCommandesFichier() {
  // Built on the first call, so classes declared during static initialisation elsewhere find it
  // ready whatever the order of the source files.
  static const TRef<TClassesAdmises> classes(Creer<TClassesAdmises>());
  return classes;
}

// LireCommande admits just the classes registered here, so a command class has to be declared
// before a file that contains it is read.
void DeclarerClasseCommandeFichier(const TClasseObjetSerialisable* AClasse) {
  AClasse->DeclarerMetaInfoClasse();
  ClassesCommandesFichier()->Admettre(AClasse);
}

int TSqueletteNetFichier::GetNombreNetDonnees() const {
  // Parameters and commands are elements too but are not tables, so they stay out of the count.
  return static_cast<int>(std::count_if(Elements.begin(), Elements.end(),
                                        [](const TElementSquelette& e) { return e.FGenre == GES_NetDonnee; }));
}

bool TClasseNetFormatter::EstConcerneEnLecture(uint16_t ASignature, TStream* AStream) const {
  // A format with its own recognition function is decided by it alone; the signature is then
  // ignored.
  if (FReconnaissance) return FReconnaissance(AStream);
  if (ASignature != FSignature) return false;
  if (FGenre != GNF_MultiFichierSansEntete) return true;
  // A file without a header is recognised by four leading FF bytes. The signature test above still
  // applies, and it sees the first two of them as 0xFFFF. The position is restored because the
  // same stream is offered to the next format when this one declines.
  const int64_t position = AStream->GetPosition();
  AStream->SetPosition(0);
  int octetsFF = 0;
  uint8_t octet = 0;
  while (octetsFF < 4 && AStream->Read(&octet, 1) == 1 && octet == 0xFF) ++octetsFF;
  AStream->SetPosition(position);
  return octetsFF == 4;
}

TypeClasseFormatSerialisation TClasseNetFormatter::FormatCommandes() const {
  // A format that names no serialisation for its commands gets the general one for files.
  // EcrireCommande and LireCommande both ask here, so the two sides agree.
  return FOptions.FormatCommandes ? FOptions.FormatCommandes : &TFSFichierCommandes::Classe;
}

TNetDatabaseFormatter* TClasseNetFormatter::Creer(TStream* AStream, TNetFichier* ANetFichier) const {
  // Database files are the one kind that can be written; the others are refused before any
  // formatter exists.
  if (FGenre != GNF_Database)
    throw EExceptionFormatFichierInconnu(NouvelleErreur(u"TNetFichier.Ecrire : Format de fichier en lecture seule"));
  // The leading :: is required, since the member of the same name would hide the global function.
  return ::Creer<TNetDatabaseFormatter>(this, AStream, ANetFichier);
}

TNetFormatter* TClasseNetFormatter::CreerLecture(TStream* AStream, TNetFichier* ANetFichier) const {
  switch (FGenre) {
    case GNF_MultiFichierSansEntete:
      return ::Creer<TNetXiMultiFichierSansEnteteFormatter>(this, AStream, ANetFichier);
    case GNF_MultiFichierAvecEntete:
      return ::Creer<TNetXiMultiFichierAvecEnteteFormatter>(this, AStream, ANetFichier);
    case GNF_NonLu:
      return ::Creer<TNetFormatterNonLu>(this, AStream, ANetFichier);
    case GNF_Propre:
      // A format of this kind may bring its own creation function; without one it gets the
      // formatter that refuses to read.
      if (FOptions.CreationLecture) return FOptions.CreationLecture(this, AStream, ANetFichier);
      return ::Creer<TNetFormatterNonLu>(this, AStream, ANetFichier);
    case GNF_Database:
      break;
  }
  return ::Creer<TNetDatabaseFormatter>(this, AStream, ANetFichier);
}

void TNetFormatterNonLu::LireEnteteFichier(TRef<IErreur>&) {
  // The refusal comes when the header is read, not at creation, so a formatter for such a file can
  // still be created while the file is being identified.
  throw EExceptionFormatFichierInconnu(
      NouvelleErreur(plat::Format(u"Format de base %s non lu par ce programme", {Chaine(FClasse->Nom())})));
}

// --- TNetFormatter ---

TNetFormatter::TNetFormatter(const TClasseNetFormatter* AClasse, TStream* AStream, TNetFichier* ANetFichier)
    : TBinaryFormatter(AClasse->Encodage(), true, AStream, false), FClasse(AClasse), FNetFichier(ANetFichier) {}

// There is no net file when a stream is merely analysed; messages then carry an empty name.
Chaine TNetFormatter::NomFichier() const { return FNetFichier ? FNetFichier->NomFichier() : Chaine(); }

void TNetFormatter::ErreurEntete() {
  throw EExceptionLectureStream(NouvelleErreur(plat::Format(u"LireEnteteFichier %s : Erreur chargement", {NomFichier()})));
}

// --- TNetDatabaseFormatter ---

TNetDatabaseFormatter::TNetDatabaseFormatter(const TClasseNetFormatter* AClasse, TStream* AStream,
                                             TNetFichier* ANetFichier)
    : TNetFormatter(AClasse, AStream, ANetFichier) {}

// Keeps four bytes for a section's size, which is unknown until its content is written. The
// returned position must be handed to PatcherTaille once the content is complete.
int64_t TNetDatabaseFormatter::ReserverTaille() {
  // A stream that hands its bytes on keeps the count's place itself.
  if (auto* r = dynamic_cast<TFluxAReserves*>(GetStream())) return r->Reserver(4);
  const int64_t position = GetStream()->GetPosition();
  if (Write(int32_t{0}) < 0) throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture dans le flux"));
  return position;
}

void TNetDatabaseFormatter::PatcherTaille(int64_t APosition) {
  TStream* s = GetStream();
  const int64_t fin = s->GetPosition();
  // The four bytes of the count are not part of the size: reserved at 100 with the stream now at
  // 154, the size is 154 - 100 - 4 = 50.
  const int64_t taille = fin - APosition - 4;
  // Such a stream cannot go back over bytes already handed on, so the count is filled in by
  // position without seeking. A size over the limit skips this branch and is refused below.
  if (auto* r = dynamic_cast<TFluxAReserves*>(s); r && taille <= KTailleMaximaleFormat) {
    char octets[4];
    EcrireLE(octets, static_cast<uint32_t>(taille), 4);
    try {
      r->Combler(APosition, octets, 4);
    } catch (const EStreamError&) {
      throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture dans le flux"));
    }
    return;
  }
  if (taille > KTailleMaximaleFormat || s->Seek(APosition, TSeekOrigin::soBeginning) != APosition)
    throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture dans le flux"));
  Write(static_cast<int32_t>(taille));
  // Back to the end of the section, otherwise the next one would overwrite its content.
  s->Seek(fin, TSeekOrigin::soBeginning);
}

// Consumes the marker only when it matches; otherwise the position is put back, so the caller can
// try another marker at the same place. The count is compared with the marker's length in UTF-16
// units, which equals its UTF-8 length as long as markers are plain ASCII.
bool TNetDatabaseFormatter::LireMarqueur(std::u16string_view AMarqueur) {
  TStream* s = GetStream();
  const int64_t position = s->GetPosition();
  // A marker is a short text: a longer count is not a marker.
  int32_t n = 0;
  if (s->Restant() >= 4 && s->Read(&n, 4) == 4 && n == static_cast<int32_t>(AMarqueur.size()) &&
      s->Restant() >= n) {
    std::string octets(static_cast<size_t>(n), '\0');
    s->ReadBuffer(octets.data(), n);
    if (plat::FromUtf8(octets) == AMarqueur) return true;
  }
  s->Seek(position, TSeekOrigin::soBeginning);
  return false;
}

int32_t TNetDatabaseFormatter::LireTaille(const Chaine& AErreur) {
  int32_t taille = -1;
  // A size that is absent, negative or larger than what remains is refused here, so callers can
  // seek or compare with it without testing again.
  if (GetStream()->Restant() < 4 || Read(taille) < 0 || taille < 0 || taille > GetStream()->Restant())
    throw EExceptionLectureStream(NouvelleErreur(AErreur));
  return taille;
}

void TNetDatabaseFormatter::EcrireEnteteFichier(TRef<IErreur>& AErreur) {
  TNetBase* base = FNetFichier->NetBase();
  // Starts from an empty record, so that nothing from a header read or written earlier gets into
  // this one.
  FEnteteNetFichier = TypeEnteteNetFichier{};
  FEnteteNetFichier.Signature = FClasse->SignatureFichier();
  FEnteteNetFichier.VersionFichier = 1;
  FEnteteNetFichier.VersionBase = base->GetVersionEcriture();
  const std::string entete = EncoderEnteteNetFichier(FEnteteNetFichier);
  if (EcrireDansFlux(entete.data(), KTailleEnteteNetFichier) < 0)
    throw EExceptionEcritureFichier(NouvelleErreur(u"Erreur d'écriture dans le flux"));
  // The count of the data this file holds: the reader checks it against the
  // DATA sections of the file, so a base spread over several files reads
  // back (a base in one file writes the count of the whole base, as before).
  if (FClasse->AvecEnteteNetBase()) Write(static_cast<int32_t>(FNetFichier->NetDonnees().size()));
  if (FNetFichier->AvecParametres()) {
    Write(Chaine(u"PARAM"));
    const int64_t s = ReserverTaille();
    try {
      FNetFichier->EcrireParametres(this);
    } catch (...) {
      // The reserved size is written whatever the section raised; the error goes on.
      PatcherTaille(s);
      throw;
    }
    PatcherTaille(s);
  }
}

// Writes marker, name, class and size before the content. The size lets a reader step over a table
// it does not know.
void TNetDatabaseFormatter::EcrireNetDonnee(TCustomNetDonnee* ANetDonnee, TRef<IErreur>& AErreur) {
  Write(Chaine(u"DATA"));
  Write(ANetDonnee->NomDonnee());
  Write(Chaine(ANetDonnee->ClassName()));
  const int64_t s = ReserverTaille();
  try {
    ANetDonnee->SerialiserTout(this, &TFSComplet::Classe);
  } catch (const EExceptionSerializationNetDonnee& e) {
    // A failing table does not stop the file: the error goes to AErreur and the section is still
    // closed with its real size. If the exception carries no usable error object, its message
    // makes one.
    AErreur = Supports<IErreur>(e.Resultat());
    if (!AErreur) AErreur = NouvelleErreurNet(e.Message());
  }
  PatcherTaille(s);
}

void TNetDatabaseFormatter::EcrireCommande(TOrdreReseau* ACommande) {
  try {
    // Commands are appended after whatever the file already holds, wherever earlier reading left
    // the position.
    GetStream()->Seek(0, TSeekOrigin::soEnd);
    Write(Chaine(u"CMD"));
    const int64_t s = ReserverTaille();
    SerialiserObjet(ACommande, FClasse->FormatCommandes());
    PatcherTaille(s);
  } catch (const Exception& e) {
    // Whatever went wrong, the caller sees one exception type for a command that could not be
    // written, with the first message kept.
    throw EExceptionEcritureCommande(NouvelleErreur(e.Message()));
  }
}

void TNetDatabaseFormatter::LireEnteteFichier(TRef<IErreur>& AErreur) {
  FNbNetDonneesLues = 0;
  TStream* s = GetStream();
  // Uses the stream's own bytes when it can lend them and falls back on a copy when it returns
  // null.
  const uint8_t* octets = s->Restant() >= KTailleEnteteNetFichier ? s->LireEnPlace(KTailleEnteteNetFichier) : nullptr;
  // Declared outside the branch because octets may point into it until the header is decoded.
  std::string copie;
  if (!octets) {
    copie.resize(KTailleEnteteNetFichier);
    if (s->Read(copie.data(), KTailleEnteteNetFichier) != KTailleEnteteNetFichier) ErreurEntete();
    octets = reinterpret_cast<const uint8_t*>(copie.data());
  }
  FEnteteNetFichier = DecoderEnteteNetFichier(octets);
  if (FClasse->AvecEnteteNetBase() && (s->Restant() < 4 || Read(FEnteteNetBase) < 0)) ErreurEntete();
  TNetBase* base = FNetFichier->NetBase();
  // The base checks the header before its version is touched, so a refused file does not change
  // the layout.
  base->VerifierEnteteFichier(FEnteteNetFichier);
  // The control file, read first, sets the layout of the base (which may
  // rebuild its net data and files). Another file of the base is read into
  // that layout: one of another layout is refused, since rebuilding would
  // free the file being read.
  const bool controle = FNetFichier == base->NetFichier(0);
  if (!controle && !VersionsEgales(base->GetVersionBase(), FEnteteNetFichier.VersionBase, 3)) ErreurEntete();
  base->SetVersion(FEnteteNetFichier.VersionBase, true);
  // From the server's stream, the base is emptied once, at its control
  // file: the other files' tables are added to it.
  if (controle && AvecEtat(base->GetEtatsBase(), ebEnChargementDepuisStream)) base->OuvrirBase();
  if (FNetFichier->AvecParametres()) {
    if (!LireMarqueur(u"PARAM")) ErreurEntete();
    const int32_t taille = LireTaille(plat::Format(u"LireEnteteFichier %s : Erreur chargement", {NomFichier()}));
    const int64_t debut = s->GetPosition();
    FNetFichier->LireParametres(this);
    // The parameters must use exactly the announced size; reading less or more would start the
    // tables at a wrong place.
    if (s->GetPosition() - debut != taille) ErreurEntete();
  }
}

bool TNetDatabaseFormatter::ExisteNetDonneeSuivante() {
  if (LireMarqueur(u"DATA")) return true;
  // No further table, so the count has to agree: a header announcing 12 tables after which 11 were
  // read raises, instead of leaving a base with a table silently missing.
  if (FClasse->AvecEnteteNetBase() && FEnteteNetBase != FNbNetDonneesLues)
    throw EExceptionLectureStream(NouvelleErreur(u"Nombre de tables lues inférieur au nombre de tables écrites"));
  return false;
}

// Loads the next table by name into the base. A table that fails to load is reported in AErreur,
// while a size that does not match raises, because the rest of the stream could no longer be
// trusted to start at a section.
Chaine TNetDatabaseFormatter::LireNetDonnee(TRef<IErreur>& AErreur) {
  Chaine nom, classe;
  const Chaine erreurTaille = u"Erreur de lecture du flux";
  if (Read(nom) < 0 || Read(classe) < 0) throw EExceptionLectureStream(NouvelleErreur(erreurTaille));
  const int32_t taille =
      LireTaille(plat::Format(u"Différence de taille écrite et lue de la netdonnee %s", {nom}));
  TStream* s = GetStream();
  const int64_t debut = s->GetPosition();
  TCustomNetDonnee* donnee = FNetFichier->NetBase()->NetDonneeDeNom(nom);
  if (donnee) {
    try {
      donnee->DeserialiserTout(this, &TFSComplet::Classe);
    } catch (const EExceptionDeserializationNetDonnee& e) {
      AErreur = Supports<IErreur>(e.Resultat());
      if (!AErreur) AErreur = NouvelleErreurNet(e.Message());
    }
  } else {
    // An unknown table is stepped over by its announced size, so the following ones can still be
    // read.
    s->Seek(debut + taille, TSeekOrigin::soBeginning);
    AErreur = NouvelleErreurNet(plat::Format(
        u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)", {nom}));
  }
  // Unknown and failed tables count as well, since the header's number covers all the sections
  // written.
  ++FNbNetDonneesLues;
  // Also runs after a loading error that was caught: if it left the position inside the section,
  // reading stops here.
  if (s->GetPosition() - debut != taille)
    throw EExceptionLectureStream(
        NouvelleErreur(plat::Format(u"Différence de taille écrite et lue de la netdonnee %s", {nom})));
  return nom;
}

int TNetDatabaseFormatter::EcrireMetaInfo(const TRef<IMetaInfo>& AMetaInfo) {
  // A command is named by its alias in a base file.
  if (TRef<IAvecAliasCommande> avec = Supports<IAvecAliasCommande>(AMetaInfo))
    if (TRef<IMetaInfo> alias = avec->GetMetaInfoAlias()) return TBinaryFormatter::EcrireMetaInfo(alias);
  return TBinaryFormatter::EcrireMetaInfo(AMetaInfo);
}

int TNetDatabaseFormatter::LireMetaInfo(TRef<IMetaInfo>& AMetaInfo) {
  const int r = TBinaryFormatter::LireMetaInfo(AMetaInfo);
  // The reverse of EcrireMetaInfo: the alias found in the file is replaced by the command class it
  // stands for, which is the one to instantiate.
  if (TRef<IAliasCommande> alias = Supports<IAliasCommande>(AMetaInfo))
    if (TRef<IMetaInfo> classe = alias->GetMetaInfoClasse()) AMetaInfo = classe;
  return r;
}

bool TNetDatabaseFormatter::ExisteCommandeSuivante() { return LireMarqueur(u"CMD"); }

TOrdreReseau* TNetDatabaseFormatter::LireCommande() {
  const Chaine erreur = plat::Format(u"LireCommande %s : Erreur chargement", {NomSource()});
  const int32_t taille = LireTaille(erreur);
  TStream* s = GetStream();
  const int64_t debut = s->GetPosition();
  // The admitted classes and the context are replaced for this one command and put back on success
  // and on failure alike; otherwise later reads would run under the rules for commands.
  const TRef<IClassesAdmises> avant = GetClassesAdmises();
  const TRef<IInterface> contexteAvant = GetContexte();
  SetClassesAdmises(TRef<IClassesAdmises>(ClassesCommandesFichier().get()));
  // Lets a command refer to the base's tables by name. Without a net file, just the declared
  // objects can be found.
  SetContexte(TRef<IInterface>(Creer<TContexteNetBase>(FNetFichier ? FNetFichier->NetBase() : nullptr)->AsIInterface()));
  TObject* objet = nullptr;
  try {
    objet = DeserialiserObjet(FClasse->FormatCommandes());
  } catch (const Exception& x) {
    SetClassesAdmises(avant);
    SetContexte(contexteAvant);
    // The cause goes with it (an unknown datum names itself).
    throw EExceptionLectureStream(NouvelleErreur(erreur + u" : " + x.Message()));
  }
  SetClassesAdmises(avant);
  SetContexte(contexteAvant);
  auto* commande = dynamic_cast<TOrdreReseau*>(objet);
  // An object of another type, or a command that used more or less than its size, is freed here
  // because it will not be returned.
  if (!commande || s->GetPosition() - debut != taille) {
    Liberer(objet);
    throw EExceptionLectureStream(NouvelleErreur(erreur));
  }
  return commande;
}

int TNetDatabaseFormatter::InfosVersionFichier(TypeVersion& AVersion, TypeProduitMorvane& AProduit) {
  // The product comes from the format, not from the file, so it is set even when the header is too
  // short and -1 is returned.
  AProduit = FClasse->GetProduitMorvane();
  TStream* s = GetStream();
  const int64_t position = s->GetPosition();
  std::string octets(KTailleEnteteNetFichier, '\0');
  s->SetPosition(0);
  const bool lu = s->Read(octets.data(), KTailleEnteteNetFichier) == KTailleEnteteNetFichier;
  s->SetPosition(position);
  if (!lu) return -1;
  AVersion = DecoderEnteteNetFichier(reinterpret_cast<const uint8_t*>(octets.data())).VersionBase;
  return 1;
}

// Lists the sections with their place and length without loading any table: names and sizes are
// read, contents are skipped. The stream's position is the same afterwards, even when an exception
// passes through.
std::unique_ptr<TSqueletteNetFichier> TNetDatabaseFormatter::ConstruireSquelette() {
  TStream* s = GetStream();
  const int64_t position = s->GetPosition();
  auto squelette = std::make_unique<TSqueletteNetFichier>();
  try {
    s->SetPosition(0);
    std::string entete(KTailleEnteteNetFichier, '\0');
    if (s->Read(entete.data(), KTailleEnteteNetFichier) != KTailleEnteteNetFichier) ErreurEntete();
    squelette->EnteteNetFichier = DecoderEnteteNetFichier(reinterpret_cast<const uint8_t*>(entete.data()));
    squelette->GestionEnteteNetBase = FClasse->AvecEnteteNetBase();
    if (squelette->GestionEnteteNetBase && (s->Restant() < 4 || Read(squelette->EnteteNetBase) < 0)) ErreurEntete();
    const Chaine erreur = plat::Format(u"LireEnteteFichier %s : Erreur chargement", {NomFichier()});
    auto section = [&](std::u16string_view AMarqueur, TypeGenreElementSquelette AGenre, bool ANomme) {
      // Taken before the marker, so the element covers marker, names, size and content and can be
      // copied as one piece.
      const int64_t debut = s->GetPosition();
      if (!LireMarqueur(AMarqueur)) return false;
      Chaine nom(AGenre == GES_ParametresBase ? u"PARAMETRES" : u"COMMANDES");
      if (ANomme) {
        Chaine classe;
        if (Read(nom) < 0 || Read(classe) < 0) ErreurEntete();
      }
      const int32_t taille = LireTaille(erreur);
      s->Seek(taille, TSeekOrigin::soCurrent);
      const int64_t fin = s->GetPosition();
      // Consecutive commands are merged into one element: a first command from 1000 to 1040 and a
      // second ending at 1075 give a single element starting at 1000 with a length of 75.
      if (AGenre == GES_Commandes && !squelette->Elements.empty() && squelette->Elements.back().FGenre == GES_Commandes)
        squelette->Elements.back().FTaille = fin - squelette->Elements.back().FDebut;
      else
        squelette->Elements.push_back({debut, fin - debut, nom, AGenre});
      return true;
    };
    // The sections are tried in the order in which they are written. The parameters are looked for
    // only when a net file says that it has some.
    if (FNetFichier && FNetFichier->AvecParametres()) section(u"PARAM", GES_ParametresBase, false);
    // The body is empty because the call itself advances the stream and records the element; it
    // returns false at the first other marker without moving.
    while (section(u"DATA", GES_NetDonnee, true)) {
    }
    while (section(u"CMD", GES_Commandes, false)) {
    }
  } catch (...) {
    // The stream's position is put back; the error goes on.
    s->SetPosition(position);
    throw;
  }
  s->SetPosition(position);
  return squelette;
}

// Copies raw bytes from the source stream to the destination, so no table is loaded or converted.
// ASquelette must describe this very stream, since its offsets are used as they are.
void TNetDatabaseFormatter::CopierSansNetDonnees(const TSqueletteNetFichier& ASquelette, TStream* ADestination,
                                                 const std::vector<Chaine>& ANomsExclus) {
  TStream* s = GetStream();
  const int64_t position = s->GetPosition();
  auto exclu = [&](const TElementSquelette& e) {
    // Names exclude tables only; a parameter or command section is kept even if its label is in
    // the list.
    return e.FGenre == GES_NetDonnee && std::find(ANomsExclus.begin(), ANomsExclus.end(), e.FNom) != ANomsExclus.end();
  };
  try {
    const std::string entete = EncoderEnteteNetFichier(ASquelette.EnteteNetFichier);
    ADestination->WriteBuffer(entete.data(), KTailleEnteteNetFichier);
    if (ASquelette.GestionEnteteNetBase) {
      const int exclus = static_cast<int>(std::count_if(ASquelette.Elements.begin(), ASquelette.Elements.end(), exclu));
      // The count must follow the tables really copied, or reading the result would fail on it: 12
      // tables with 2 excluded give 10. A name that matches no table changes nothing, because
      // elements are counted and not names.
      const int32_t compte = ASquelette.GetNombreNetDonnees() - exclus;
      char octets[4];
      EcrireLE(octets, static_cast<uint32_t>(compte), 4);
      ADestination->WriteBuffer(octets, 4);
    }
    for (const TElementSquelette& e : ASquelette.Elements) {
      if (exclu(e)) continue;
      s->SetPosition(e.FDebut);
      ADestination->CopyFrom(s, e.FTaille);
    }
  } catch (const EStreamError& e) {
    s->SetPosition(position);
    throw EExceptionEcritureFichier(NouvelleErreur(e.Message()));
  }
  s->SetPosition(position);
}

// --- Multi-file formatters ---

Chaine TNetXiMultiFichierFormatter::LireNetDonnee(TRef<IErreur>& AErreur) {
  // A file of this kind holds a single table, loaded into the first one of its net file. Without a
  // net file or a table there is nothing to fill, and the name returned is empty.
  if (!FNetFichier || FNetFichier->NetDonnees().empty()) return {};
  TCustomNetDonnee* donnee = FNetFichier->NetDonnees().front();
  try {
    donnee->DeserialiserTout(this, &TFSComplet::Classe);
  } catch (const EExceptionDeserializationNetDonnee& e) {
    AErreur = Supports<IErreur>(e.Resultat());
    if (!AErreur) AErreur = NouvelleErreurNet(e.Message());
  }
  return donnee->NomDonnee();
}

// Reads a block of fixed size, the usual header followed by the base's identifier, and raises if
// it is incomplete.
void TNetXiMultiFichierAvecEnteteFormatter::LireEnteteFichier(TRef<IErreur>& AErreur) {
  TNetXiMultiFichierFormatter::LireEnteteFichier(AErreur);
  uint8_t octets[KTailleEnteteMultiFichier];
  if (GetStream()->Read(octets, KTailleEnteteMultiFichier) != KTailleEnteteMultiFichier) ErreurEntete();
  FEnteteNetFichier = DecoderEnteteNetFichier(octets);
  // The identifier: a length byte, then up to 39 characters.
  const uint8_t* identifiant = octets + KTailleEnteteNetFichier;
  // The length byte is capped by the room reserved for the text: a stored 200 still reads 39
  // characters.
  const Chaine lu = plat::FromAnsi(
      std::string_view(reinterpret_cast<const char*>(identifiant + 1), std::min<size_t>(identifiant[0], 39)));
  TNetBase* base = FNetFichier ? FNetFichier->NetBase() : nullptr;
  // Another base's identifier is reported but does not raise, so the caller decides whether to go
  // on. Without a base there is nothing to compare with.
  if (base && lu != base->IdentifiantBase())
    AErreur = NouvelleErreurNet(plat::Format(u"IdentifiantBase différent dans le fichier %s", {NomFichier()}));
}

// --- TListeNetFormatterClass ---

const TClasseNetFormatter* TListeNetFormatterClass::FormatterLecturePour(TStream* AStream) const {
  // Stays 0 when the stream has fewer than two bytes; formats with their own recognition function
  // can still claim it.
  uint16_t signature = 0;
  const int64_t position = AStream->GetPosition();
  AStream->SetPosition(0);
  uint8_t octets[2];
  if (AStream->Read(octets, 2) == 2) signature = static_cast<uint16_t>(octets[0] | (octets[1] << 8));
  AStream->SetPosition(position);
  // The first format that accepts wins, so the order of the list matters when several would
  // recognise the same stream.
  for (const TClasseNetFormatter* c : FLecture)
    if (c->EstConcerneEnLecture(signature, AStream)) return c;
  return nullptr;
}

// Returns -1 when no format recognises the stream, otherwise the formatter's own code. AVersion is
// emptied first, so a failure does not leave an older value in it.
int TListeNetFormatterClass::AnalyserFormatter(TStream* AStream, const TClasseNetFormatter*& AClasse,
                                               TypeProduitMorvane& AProduit, TypeVersion& AVersion) const {
  AVersion = TypeVersion{};
  AClasse = FormatterLecturePour(AStream);
  if (!AClasse) return -1;
  // Created without a net file: nothing is loaded into a base, and the formatter has to do without
  // one when it gives the version.
  TNetFormatter* f = AClasse->CreerLecture(AStream, nullptr);
  const int code = f->InfosVersionFichier(AVersion, AProduit);
  Liberer(f);
  return code;
}

int TListeNetFormatterClass::AnalyserFichier(const Chaine& ANomFichier, const TClasseNetFormatter*& AClasse,
                                             TypeProduitMorvane& AProduit, TypeVersion& AVersion) const {
  AVersion = TypeVersion{};
  AClasse = nullptr;
  // The codes tell the failures apart: -3 for a missing file, -2 for one that cannot be opened,
  // and below that the result of AnalyserFormatter.
  if (!TFile::Exists(ANomFichier)) return -3;
  TFichierReseau* fichier = nullptr;
  try {
    fichier = Creer<TFichierReseau>(plat::ToUtf8(ANomFichier), false, false, false, nullptr, GOF_LectureSeule);
  } catch (const Exception&) {
    return -2;
  }
  const int code = AnalyserFormatter(fichier->Stream(), AClasse, AProduit, AVersion);
  Liberer(fichier);
  return code;
}
