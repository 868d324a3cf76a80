/*
 * Holds each option set as two parallel property trees, current values and defaults, filled from
 * plain variables, copied back to them and exchanged with an XML file. One virtual BindOptions
 * serves both directions: the mode it passes to each binding decides whether the variable goes
 * into the trees or comes out of them. Reading a file first refills the trees from the variables
 * and keeps a copy, so that a failed read can be undone. Listing and editing touch the trees
 * alone, so an edit reaches the variables at the next Valider. Folder, confirmation hook, log and
 * unattended flag are process-wide and shared between sets.
 */
#include "app/runtime/Options.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "app/runtime/OptionsWrappers.h"
#include "app/system/Fichiers.h"
#include "app/system/FichiersSurs.h"
#include "foundation/object/Possede.h"
#include "foundation/object/Ressources.h"
#include "foundation/props/TEncodageSetOf.h"
#include "foundation/props/TSauvegardeurXML.h"
#include "platform/system/AtomicFile.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/time/DateTimeText.h"

namespace {

// FromFile puts the class name between the two halves by plain concatenation, so neither holds a
// format mark.
ZV_RESSOURCE(RS_QuestionLecture1, u"Voulez-vous lire le fichier xml (");
ZV_RESSOURCE(RS_QuestionLecture2,
             u") d'options alors que le logiciel a été compilé en mode release\r\n"
             u"et que le fichier xml ne contient pas forcément les options de production ?");
ZV_RESSOURCE(RS_XMLIllisible, u"Document XML illisible : %s");
ZV_RESSOURCE(RS_CaptionModification, u"Modification de %s (%s)");

using TValeur = TProprietes::TypeValeurProp;

// Empty means no replacement folder; otherwise it ends with "/", so that a file name can be
// appended directly.
Chaine GRepertoireOptions;
TDemandeConfirmationOptions GDemandeConfirmation;
bool GSansSurveillance = false;
TJournalOptions GJournal;

// The options log, else the files log.
void Journaliser(const Chaine& ALigne) {
  if (GJournal) {
    GJournal(ALigne);
    return;
  }
  JournaliserFichier(ALigne);
}

std::string CheminSysteme(const Chaine& AChemin) { return plat::ToUtf8(AChemin); }

// "/a/b.xml" gives "/a" and "b.xml" gives "."; for "/b.xml" the slash is at 0 and the length is
// raised to 1, which gives "/" instead of an empty text.
Chaine Dossier(const Chaine& AChemin) {
  const size_t p = AChemin.rfind(u'/');
  return p == Chaine::npos ? Chaine(u".") : AChemin.substr(0, p == 0 ? 1 : p);
}

// Creates the folder and its missing parents, each new one for the user only.
bool CreerDossiers(const std::string& ADossier) {
  if (ADossier.empty()) return false;
  struct stat s;
  // An existing name settles the result: true for a folder, or a link to one, and false for
  // anything else.
  if (::stat(ADossier.c_str(), &s) == 0) return S_ISDIR(s.st_mode);
  const size_t p = ADossier.find_last_of('/');
  // Parents come first, since mkdir creates a single level: "/a/b" first ensures "/a". The test p
  // > 0 ends the recursion below the root, where the parent would be an empty path.
  if (p != std::string::npos && p > 0 && !CreerDossiers(ADossier.substr(0, p))) return false;
  // EEXIST counts as success because another process may create the folder between the stat above
  // and this call.
  return ::mkdir(ADossier.c_str(), 0700) == 0 || errno == EEXIST;
}

}  // namespace

// ---------------------------------------------------------------------------
// Folder, confirmation and log

Chaine RepertoireOptions() {
  // A replacement folder is used as given; the test for an absolute path applies to the
  // configuration folder only.
  if (!GRepertoireOptions.empty()) return GRepertoireOptions;
  // A relative folder would depend on the current folder: no options then.
  const Chaine base = RepertoireConfigurationUtilisateur();
  return base.empty() || base[0] != u'/' ? Chaine() : base + u"zentavio/";
}

void DefinirRepertoireOptions(const Chaine& ARepertoire) {
  GRepertoireOptions = ARepertoire;
  // An empty text must stay empty: turned into "/", it would select the root folder instead of
  // going back to the user's one.
  if (!GRepertoireOptions.empty() && GRepertoireOptions.back() != u'/') GRepertoireOptions += u'/';
}

void DefinirDemandeConfirmationOptions(TDemandeConfirmationOptions ADemande) {
  GDemandeConfirmation = std::move(ADemande);
}
void DefinirSansSurveillance(bool ASansSurveillance) { GSansSurveillance = ASansSurveillance; }
bool SansSurveillance() { return GSansSurveillance; }
// An empty function brings back the files log, since Journaliser tests GJournal before calling it.
void DefinirJournalOptions(TJournalOptions AJournal) { GJournal = std::move(AJournal); }

// ---------------------------------------------------------------------------
// TOptionsWrapper

TOptionsWrapper::TOptionsWrapper(Chaine ANomOptions)
    : FNomOptions(std::move(ANomOptions)),
      FValeurOptions(Creer<TProprietes>()),
      FValeursParDefaut(Creer<TProprietes>()) {}

// The values, then their defaults (kept in this order explicitly).
TOptionsWrapper::~TOptionsWrapper() {
  FValeurOptions.Remplacer();
  FValeursParDefaut.Remplacer();
}

// The pointer aims into the map and is no longer valid after Vider, hence after Initialiser or
// FromFile. Keys added by AddSubTree have no entry and give nil.
const TAutreInfo* TOptionsWrapper::AutreInfo(const Chaine& AClef) const {
  const auto i = FAutresInfos.find(AClef);
  return i == FAutresInfos.end() ? nullptr : &i->second;
}

void TOptionsWrapper::Noter(const Chaine& APathProp, const Chaine& ADescr, PTypeInfo AType,
                            const std::vector<Chaine>* ANoms) {
  TAutreInfo& info = FAutresInfos[APathProp];
  info.Description = ADescr;
  // Left empty for plain scalars, which makes TypeOptionNumero fall back on the kind of the stored
  // value.
  info.StrDuType = AType ? AType->Nom : Chaine();
  info.ListeEnum = ANoms ? *ANoms : std::vector<Chaine>();
}

namespace {

// The shared shape of the scalar bindings.
template <class T, class D>
void Lier(TProprietes* AValeurs, TProprietes* ADefauts, const Chaine& APathProp, T& AVal, D AValDef,
          TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    // The copy has the variable's own type, so both trees store the same kind of value under the
    // key.
    T defaut = AValDef;
    // The direction is seen from the tree: sEcrire writes the variable into it, sLire reads it
    // into the variable.
    AValeurs->Lier(APathProp, AVal, TProprietes::sEcrire);
    ADefauts->Lier(APathProp, defaut, TProprietes::sEcrire);
  } else {
    AValeurs->Lier(APathProp, AVal, TProprietes::sLire);
  }
}

}  // namespace

// The type of the default is a separate argument so that texts can go by const reference. The
// description is noted on initialisation only, because Vider has just cleared it; validation finds
// it in place.
#define ZV_BIND_SCALAIRE(Type, TypeDefaut)                                                                   \
  void TOptionsWrapper::Bind(const Chaine& APathProp, Type& AVal, TypeDefaut AValDef, const Chaine& ADescr, \
                             TypeModeLiaison AMode) {                                                        \
    Lier(FValeurOptions.get(), FValeursParDefaut.get(), APathProp, AVal, AValDef, AMode);                                \
    if (AMode == mlInitWrapper) Noter(APathProp, ADescr);                                           \
  }
ZV_BIND_SCALAIRE(int32_t, int32_t)
ZV_BIND_SCALAIRE(uint32_t, uint32_t)
ZV_BIND_SCALAIRE(int64_t, int64_t)
ZV_BIND_SCALAIRE(long double, long double)
ZV_BIND_SCALAIRE(TDateTime, TDateTime)
ZV_BIND_SCALAIRE(Chaine, const Chaine&)
ZV_BIND_SCALAIRE(bool, bool)
#undef ZV_BIND_SCALAIRE

void TOptionsWrapper::Bind(const Chaine& APathProp, TProprietes*& AVal, const TProprietes* AValDef,
                           const Chaine& ADescr, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    // The tree receives a copy, never the variable's own pointer, so the two are freed
    // independently. A nil variable is stored as an empty tree, and may therefore come back from
    // Valider as an empty tree.
    TProprietes* valeur = AVal ? AVal->CreerCopie() : Creer<TProprietes>();
    FValeurOptions->Ajouter(APathProp, TValeur::ImplicitDepuisProprietes(valeur));
    TProprietes* defaut = AValDef ? AValDef->CreerCopie() : Creer<TProprietes>();
    FValeursParDefaut->Ajouter(APathProp, TValeur::ImplicitDepuisProprietes(defaut));
    Noter(APathProp, ADescr);
    return;
  }
  TProprietes* stocke = FValeurOptions->Get(APathProp, static_cast<TProprietes*>(nullptr));
  if (!stocke) return;
  // The copy is made before the old tree is freed: if it throws, the variable still points to a
  // live tree. As Liberer frees the old one, the variable must own its tree or be nil.
  TProprietes* copie = stocke->CreerCopie();
  Liberer(AVal);
  AVal = copie;
}

void TOptionsWrapper::BindEnum(const Chaine& APathProp, uint8_t& AVal, uint8_t AValDef, const Chaine& ADescr,
                               PTypeInfo ATypeInfoEnum, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->LierEnum(APathProp, AVal, TProprietes::sEcrire);
    FValeursParDefaut->LierEnum(APathProp, AValDef, TProprietes::sEcrire);
    // Without a type description no names are noted, and ValeurOptionNumero shows the number.
    Noter(APathProp, ADescr, ATypeInfoEnum, ATypeInfoEnum ? &ATypeInfoEnum->NomsValeurs : nullptr);
  } else {
    FValeurOptions->LierEnum(APathProp, AVal, TProprietes::sLire);
  }
}

void TOptionsWrapper::BindSet(const Chaine& APathProp, void* AVal, const void* AValDef, const Chaine& ADescr,
                              int32_t ATaille, PTypeInfo ATypeInfoSetOf, TypeModeLiaison AMode) {
  if (AMode == mlInitWrapper) {
    FValeurOptions->AjouterSet(APathProp, AVal, ATaille);
    FValeursParDefaut->AjouterSet(APathProp, AValDef, ATaille);
    // The names come from the element type, as name n describes bit n of the set; the set type
    // gives only the type name.
    const PTypeInfo element = ATypeInfoSetOf ? ATypeInfoSetOf->TypeElement : nullptr;
    Noter(APathProp, ADescr, ATypeInfoSetOf, element ? &element->NomsValeurs : nullptr);
  } else {
    FValeurOptions->LierSet(APathProp, AVal, ATaille, TProprietes::sLire);
  }
}

void TOptionsWrapper::AddSubTree(const Chaine& ANomClef) {
  // Each tree is tested separately and gets a new sub-tree of its own, as one object under two
  // owners would be freed twice.
  for (TProprietes* p : {FValeurOptions.get(), FValeursParDefaut.get()}) {
    if (!p->ProprieteExiste(ANomClef)) p->Ajouter(ANomClef, TValeur::ImplicitDepuisProprietes(Creer<TProprietes>()));
  }
}

void TOptionsWrapper::Vider() {
  // The tree objects are emptied, not replaced, so pointers obtained from ValeurOptions survive; a
  // failed FromFile, by contrast, puts another object in place of the current values.
  FValeurOptions->Vider();
  FValeursParDefaut->Vider();
  FAutresInfos.clear();
}

void TOptionsWrapper::Initialiser() {
  Vider();
  // BindOptions is pure in this class, so its constructor cannot do this: a new set stays empty
  // until Initialiser runs.
  BindOptions(mlInitWrapper);
}

void TOptionsWrapper::Valider() { BindOptions(mlValidWrapper); }

Chaine TOptionsWrapper::FichierSauvegarde() const {
  const Chaine dossier = RepertoireOptions();
  // An empty path tells FromFile, ToFile and DeleteFile to do nothing. Folder "/h/zentavio/" and
  // name "X" give "/h/zentavio/X.xml".
  return dossier.empty() ? dossier : dossier + FNomOptions + u".xml";
}

void TOptionsWrapper::FromFile() {
  const Chaine fichier = FichierSauvegarde();
  if (fichier.empty()) return;
  // Opened once, without following a link nor blocking on a FIFO; owner,
  // modes and size are checked on what was opened.
  TypeLectureFichier lecture = LireFichierSur(fichier, TypeReglesFichier{});
  // Having no file is the ordinary case and is not logged.
  if (lecture.Issue == ILF_Absent) return;
  if (lecture.Issue != ILF_Lu) {
    SignalerLecture(fichier, lecture.Issue, lecture.Raison, Journaliser);
    return;
  }
  const Chaine question = LoadResString(RS_QuestionLecture1) + NomClasse() + LoadResString(RS_QuestionLecture2);
  // The bytes are already in memory, so a change to the file while the question is shown does not
  // alter what gets parsed. A refusal returns before the trees or variables are touched.
  if (GSansSurveillance || !GDemandeConfirmation) {
    Journaliser(question);
  } else if (!GDemandeConfirmation(question)) {
    return;
  }
  // The variables as they are now, put back when the file cannot be applied
  // whole.
  TPossede<TProprietes> avant;
  try {
    // Refilling the trees drops any edit not yet applied by Valider. A lack of memory here needs
    // no restoring, as no variable has been written yet.
    Initialiser();
    avant.Remplacer(FValeurOptions->CreerCopie());
  } catch (const std::bad_alloc&) {
    SignalerLecture(fichier, ILF_Transitoire, plat::FromUtf8(std::strerror(ENOMEM)), Journaliser);
    return;
  }
  TypeIssueLecture issue = ILF_Lu;
  Chaine raison;
  try {
    pugi::xml_document doc;
    const pugi::xml_parse_result r = doc.load_buffer(lecture.Octets.data(), lecture.Octets.size());
    // pugixml parsed its own copy of the buffer, so the raw bytes can be released before the tree
    // is built.
    lecture.Octets = std::string();
    // pugixml reports a lack of memory as a status; thrown as bad_alloc, it is classed as
    // transient rather than as a fault of the file.
    if (r.status == pugi::status_out_of_memory) throw std::bad_alloc();
    if (!r || !doc.document_element()) {
      throw Exception(plat::Format(LoadResString(RS_XMLIllisible), {std::string(r.description())}));
    }
    TSauvegardeurXML::LireXML(FValeurOptions.get(), doc.document_element());
    // Kept inside the try because an error halfway leaves some variables already changed; the
    // restoring below then covers them too.
    Valider();
  } catch (const std::bad_alloc&) {
    issue = ILF_Transitoire;
    raison = plat::FromUtf8(std::strerror(ENOMEM));
  } catch (const std::exception& e) {
    const auto* ex = dynamic_cast<const Exception*>(&e);
    issue = ILF_Illisible;
    raison = ex ? ex->Message() : plat::FromUtf8(e.what());
  }
  if (issue != ILF_Lu) {
    // The copy holds the keys bound by Initialiser with the values from before the read, so
    // applying it undoes a partial Valider.
    FValeurOptions = std::move(avant);
    Valider();
  } else {
    avant.Remplacer();
  }
  // A file that does not read is kept aside for whoever wrote it; one that
  // met a lack of memory is left for the next start.
  if (issue != ILF_Lu) SignalerLecture(fichier, issue, raison, Journaliser);
}

void TOptionsWrapper::ToFile() {
  try {
    pugi::xml_document doc;
    // The tree is saved, not the variables: a variable changed since the last Initialiser is
    // written with its older value.
    TSauvegardeurXML::EcrireXML(FValeurOptions.get(), doc.append_child("Options"));
    std::ostringstream texte;
    // The whole text is built in memory first, so an error while producing it leaves the disk
    // untouched.
    doc.save(texte, "  ", pugi::format_default, pugi::encoding_utf8);
    const std::string chemin = CheminSysteme(FichierSauvegarde());
    // The empty path must be tested first: Dossier turns an empty text into ".", which would pass
    // as an existing folder.
    if (!chemin.empty() && CreerDossiers(CheminSysteme(Dossier(FichierSauvegarde()))))
      plat::WriteFileAtomically(chemin, texte.str(), 0600);
  } catch (const std::exception&) {
    // Saving is best effort: the previous file, if any, stays.
  }
}

void TOptionsWrapper::DeleteFile() {
  const std::string chemin = CheminSysteme(FichierSauvegarde());
  if (!chemin.empty()) ::unlink(chemin.c_str());
}

void TOptionsWrapper::ChargerDepuisFichier(TOptionsWrapper* AInstance) {
  // Ownership is taken before anything else, so the set is freed even when FromFile throws; nil is
  // accepted.
  TPossede<TOptionsWrapper> instance(AInstance);
  if (instance) instance->FromFile();
}

// ---------------------------------------------------------------------------
// Listing and editing

int32_t TOptionsWrapper::GetNbOptions() const {
  // Counted with the same enumeration as OptionNumero, so the valid numbers run from 0 to the
  // result minus 1.
  int32_t n = 0;
  TProprietes::TEnumerateurProprietes* e = FValeurOptions->GetEnumerator();
  while (e->MoveNext()) ++n;
  Liberer(e);
  return n;
}

// Walks from the start on each call, so listing n options one by one takes about n * n / 2 steps.
// A number holds only until keys are added or removed. On false both outputs keep their contents,
// which is how NomOptionNumero returns an empty key.
bool TOptionsWrapper::OptionNumero(int32_t ANumero, Chaine& AClef, TValeur& AValeur) const {
  if (ANumero < 0) return false;
  TProprietes::TEnumerateurProprietes* e = FValeurOptions->GetEnumerator();
  bool trouve = false;
  for (int32_t i = 0; e->MoveNext(); ++i) {
    if (i == ANumero) {
      const TProprietes::TypeCoupleEnumere c = e->GetCurrent();
      AClef = c.PathProp;
      AValeur = c.ValeurProp;
      trouve = true;
      break;
    }
  }
  Liberer(e);
  return trouve;
}

Chaine TOptionsWrapper::NomOptionNumero(int32_t ANumero) const {
  Chaine clef;
  TValeur v;
  OptionNumero(ANumero, clef, v);
  return clef;
}

Chaine TOptionsWrapper::DescriptionOptionNumero(int32_t ANumero) const {
  const TAutreInfo* info = AutreInfo(NomOptionNumero(ANumero));
  return info ? info->Description : Chaine();
}

bool TOptionsWrapper::EstValeurParDefautOptionNumero(int32_t ANumero) const {
  Chaine clef;
  TValeur v;
  if (!OptionNumero(ANumero, clef, v)) return false;
  return TValeur::Egal(v, FValeursParDefaut->GetAvecException(clef));
}

bool TOptionsWrapper::AffecterValeurParDefautAOptionNumero(int32_t ANumero) {
  Chaine clef;
  TValeur v;
  if (!OptionNumero(ANumero, clef, v)) return false;
  FValeurOptions->Affecter(clef, FValeursParDefaut->GetAvecException(clef));
  return true;
}

Chaine TOptionsWrapper::TypeOptionNumero(int32_t ANumero) const {
  // Indexed by TypeProp, so the order must follow the property types. Too few names would still
  // compile and leave nil entries at the end.
  static const char16_t* const CNoms[TProprietes::NbTypesProp] = {
      u"Integer", u"Cardinal", u"Int64", u"Extended", u"STRING", u"Boolean", u"Proprietes", u"Set", u"Blob", u"TDateTime",
  };
  Chaine clef;
  TValeur v;
  if (!OptionNumero(ANumero, clef, v)) return Chaine();
  const TAutreInfo* info = AutreInfo(clef);
  // The noted name goes first, as an enumeration is stored as an Integer and would otherwise be
  // shown as one.
  if (info && !info->StrDuType.empty()) return info->StrDuType;
  return CNoms[v.TypeProp];
}

Chaine TOptionsWrapper::ValeurOptionNumero(int32_t ANumero) const {
  Chaine clef;
  TValeur v;
  if (!OptionNumero(ANumero, clef, v)) return Chaine();
  const TAutreInfo* info = AutreInfo(clef);
  // Static and of the same const type as the list, so the reference below binds without a copy and
  // stays valid.
  static const std::vector<Chaine> CAucun;
  const std::vector<Chaine>& noms = info ? info->ListeEnum : CAucun;
  switch (v.TypeProp) {
    case TProprietes::tvInteger:
      // Enumerations and plain integers share this kind; the names tell them apart. With three
      // names, 2 shows the third, while 3 or -1 shows the number.
      if (v.VInteger >= 0 && static_cast<size_t>(v.VInteger) < noms.size()) return noms[static_cast<size_t>(v.VInteger)];
      return plat::IntToStr(v.VInteger);
    case TProprietes::tvCardinal:
      return plat::UIntToStr(v.VCardinal);
    case TProprietes::tvInt64:
      return plat::IntToStr(v.VInt64);
    case TProprietes::tvExtended:
      return plat::FloatToStr(static_cast<double>(v.VExtended));
    case TProprietes::tvString:
      return plat::FromUtf8(v.VString);
    case TProprietes::tvBoolean:
      return v.VBoolean ? u"TRUE" : u"FALSE";
    case TProprietes::tvProprietes:
      return u"...";
    case TProprietes::tvSet: {
      if (noms.empty()) {
        Chaine t;
        TEncodageSetOf::EncoderSetOfEnCHaine(t, v.VSet);
        return t;
      }
      Chaine t = u"[";
      bool premier = true;
      // A set value has at most 32 bytes, hence 256 bits.
      for (size_t n = 0; n < 256; ++n) {
        // Element n is bit n % 8, counted from the lowest, of byte n / 8: element 10 is bit 2 of
        // byte 1.
        if (!((v.VSet[n / 8] >> (n % 8)) & 1)) continue;
        if (!premier) t += u", ";
        premier = false;
        // With the names A, B, C, the elements 0, 2 and 9 give "[A, C, 9]"; an empty set gives
        // "[]".
        t += n < noms.size() ? noms[n] : plat::IntToStr(static_cast<int64_t>(n));
      }
      return t + u"]";
    }
    case TProprietes::tvBlob:
      return u"Blob";
    case TProprietes::tvTDateTime:
      return plat::DateToStr(TDateTime(v.VTDateTime));
  }
  return Chaine();
}

bool TOptionsWrapper::EditerOptionNumero(int32_t ANumero, TObject* AParent) {
  Chaine clef;
  TValeur v;
  if (!OptionNumero(ANumero, clef, v)) return false;
  if (v.TypeProp == TProprietes::tvBoolean) {
    FValeurOptions->Affecter(clef, TValeur::ImplicitDepuisBoolean(!v.VBoolean));
    return true;
  }
  // True means that the option exists, not that its value changed: the result is the same without
  // an editor or when the user cancels.
  if (!FOptionSaisiesDiverses) return true;
  const TAutreInfo* info = AutreInfo(clef);
  const Chaine caption = plat::Format(LoadResString(RS_CaptionModification), {clef, TypeOptionNumero(ANumero)});
  // The editor works on the local copy v, so the tree changes only after the user has confirmed.
  if (FOptionSaisiesDiverses->SaisirUneValeurPropriete(v, caption, AParent,
                                                       info ? info->ListeEnum : std::vector<Chaine>())) {
    FValeurOptions->Affecter(clef, v);
  }
  return true;
}

// ---------------------------------------------------------------------------
// Country and product features

TypePaysDistribution PaysDeDistribution() { return FRANCE; }

Chaine CodePaysDistribution() {
  // Indexed by TypePaysDistribution, whose order it must follow: SUISSE is 3 and gives "ch".
  static const char16_t* const CCodes[] = {u"fr", u"it", u"be", u"ch", u"ne", u"al", u"an", u"ar"};
  return CCodes[PaysDeDistribution()];
}

namespace {
// Not owned: replacing it frees nothing, so whoever declared the object must set this back to nil
// before destroying it.
TFonctionnaliteZV* GFonctionnaliteZVApplication = nullptr;
}  // namespace

TFonctionnaliteZV* FonctionnaliteZVApplication() { return GFonctionnaliteZVApplication; }
void DefinirFonctionnaliteZVApplication(TFonctionnaliteZV* AFonctionnalite) {
  GFonctionnaliteZVApplication = AFonctionnalite;
}

bool TFonctionnaliteZV::GetGestionDemandeReservation() const {
  // The debug option can only force the feature on; when it is off, the object's own flag decides.
  // It is read on each call, so a change takes effect at once.
  return OptionsDebug.AvecDemandeReservation || FGestionDemandeReservation;
}
