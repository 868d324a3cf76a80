/*
 * Turns the parameters of remote calls into stream bytes and back, through one serialiser object
 * per kind of value. A serialiser moves data between a formatter and a TConteneurParametre, where
 * scalars sit in Octets, texts in Texte and composite values in Elements. Records and arrays hold
 * descriptions whose own serialisers do the work for their parts, so calls nest as the types do.
 * Serialisers are themselves streamed by SerialiserTout and DeserialiserTout, base part first, and
 * the two must keep the same order. The Serialisateur... functions at the end build them, and the
 * concrete classes are declared receivable at start-up.
 */
#include "net/services/SerialisateurParametre.h"

#include "data/netbase/ContexteSerialisation.h"
#include "data/netbase/NetXi.h"
#include "foundation/serial/FormatSerialisation.h"
#include "net/NiveauUniteReseau.h"
#include "net/orders/ClassesRecevables.h"
#include "platform/init/Unites.h"
#include "platform/text/Numbers.h"

namespace {

constexpr char16_t SSerialisateurInvalide[] = u"Sérialisateur de paramètre invalide";
constexpr char16_t SGenreSansTable[] = u"Il ne peut pas y avoir de numéro associé à cette valeur du genre";

// Folds only a to z. An accented letter stays as it is, so "Été" becomes "ÉTé" and a name that
// differs in the case of an accent does not match in InfoParametreDeNom.
Chaine Majuscules(Chaine s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

// Gives the bare pointer for immediate use and turns a nil serialiser into an exception. Ownership
// stays with the caller's reference, which must outlive the pointer.
ISerialisateurParametre* Valide(const TRef<ISerialisateurParametre>& ASerialisateur) {
  if (!ASerialisateur) throw Exception(SSerialisateurInvalide);
  return ASerialisateur.get();
}

// The net table's name of a Xi table (its persistence's datum name).
Chaine NomNetTable(TXiClientServeur_* ATable) {
  // A nil table or one without persistence gives an empty name. TSerialisateurNumeroEtGenreArticle
  // relies on this to write a genre that has no table.
  TRef<IPersistanceXi> p = ATable ? ATable->GetPersistance() : TRef<IPersistanceXi>();
  return p ? p->GetNomDonnee() : Chaine();
}

// The net table of that name in the reader's serialisation context (the
// context's not-found error when it does not know it).
TNetXi* NetTableDeNom(IFormatter* AFormatter, const Chaine& ANom) {
  TRef<IContexteSerialisation> contexte = Supports<IContexteSerialisation>(AFormatter->GetContexte());
  if (!contexte) throw Exception(u"Table inconnue : " + ANom);
  // A known object of another class fails the cast, and a net table with no Xi object behind it is
  // refused too. Callers may therefore use XiObj() of the result without testing it.
  auto* net = dynamic_cast<TNetXi*>(contexte->ObjetConnu(ANom));
  if (!net || !net->XiObj()) throw Exception(u"Table inconnue : " + ANom);
  return net;
}

// Takes at most 4 bytes and starts from 0, so a short or empty container is completed with zeros
// instead of being read past its end. With no bytes held the result is 0.
uint32_t Cardinal(const TConteneurParametre& AConteneur) {
  uint32_t v = 0;
  std::memcpy(&v, AConteneur.Octets.data(), std::min<size_t>(4, AConteneur.Octets.size()));
  return v;
}

// Resizes to exactly 4 first, whatever the container held before, so the value just read replaces
// older bytes entirely.
void DefinirCardinal(TConteneurParametre& AConteneur, uint32_t AValeur) {
  AConteneur.Octets.resize(4);
  std::memcpy(AConteneur.Octets.data(), &AValeur, 4);
}

}  // namespace

// --- Descriptions ---

int32_t TInfoParametreServiceInvocable::TailleSurPile() const { return (Valide(Serialisateur)->TailleMemoire() + 3) / 4 * 4; }

// Every description starts with this pair, a flag written as false and then the name.
// LireEnteteDescription must consume both in the same order or the offset that follows is read
// from the wrong place.
void EcrireEnteteDescription(IFormatter* AFormatter, const Chaine& ANom) {
  AFormatter->Write(false);
  AFormatter->Write(ANom);
}

// The flag is read only to move past it, and its value is not kept. The name is cleared first, so
// nothing of an earlier description remains.
void LireEnteteDescription(IFormatter* AFormatter, Chaine& ANom) {
  bool temporaire = false;
  AFormatter->Read(temporaire);
  ANom.clear();
  AFormatter->Read(ANom);
}

// Used for sizes and counts that come from the stream. Zero is accepted; only a negative value is
// an error, because it would later be cast to size_t and become a huge length.
int32_t LireEntierPositif(IFormatter* AFormatter) {
  int32_t valeur = 0;
  AFormatter->Read(valeur);
  if (valeur < 0) ErreurLectureFlux();
  return valeur;
}

// The order is header, offset, modes, then the serialiser itself with its class name and settings.
// A record or array serialiser writes further descriptions from there, so one call can write a
// whole tree.
void TInfoParametreServiceInvocable::Ecrire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) const {
  EcrireEnteteDescription(AFormatter, Nom);
  AFormatter->Write(Offset);
  AFormatter->Write(Modes);
  AFormatter->SerialiserInterface(Serialisateur.get(), AFormat);
}

void TInfoParametreServiceInvocable::Lire(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) {
  LireEnteteDescription(AFormatter, Nom);
  AFormatter->Read(Offset);
  AFormatter->Read(Modes);
  // The object read may be of a class that is not a parameter serialiser. Supports then gives nil
  // and the check just after refuses the description, so one that was read successfully has a
  // usable serialiser.
  Serialisateur = Supports<ISerialisateurParametre>(AFormatter->DeserialiserInterface(AFormat));
  Valide(Serialisateur);
}

void EcrireInfoParametres(IFormatter* AFormatter, const TListeInfoParametres& AListe,
                          TypeClasseFormatSerialisation AFormat) {
  AFormatter->Write(false);  // the temporary flag
  AFormatter->Write(static_cast<int32_t>(AListe.size()));
  for (const TInfoParametreServiceInvocable& p : AListe) p.Ecrire(AFormatter, AFormat);
}

// Mirrors EcrireInfoParametres. The count is checked before the list is sized, since -1 cast to
// size_t would ask for an enormous allocation and a large count could ask for far more than the
// stream can hold.
void LireInfoParametres(IFormatter* AFormatter, TListeInfoParametres& AListe, TypeClasseFormatSerialisation AFormat) {
  bool temporaire = false;
  int32_t nombre = 0;
  AFormatter->Read(temporaire);
  AFormatter->Read(nombre);
  // Each description takes at least its flag, name, offset and modes.
  if (nombre < 0 || AFormatter->ControlerNombre(nombre, 10) != 0) ErreurLectureFlux();
  AListe.assign(static_cast<size_t>(nombre), {});
  for (TInfoParametreServiceInvocable& p : AListe) p.Lire(AFormatter, AFormat);
}

// Resolves a dotted path, ignoring the case of a to z. For "Client.Adresse.Rue", CLIENT is looked
// up in the list, then its serialiser is asked for "Adresse", and that one's serialiser for "Rue".
// The result points into a list or serialiser that already exists, so it must not be kept once
// that list is resized or its owner released.
TInfoParametreServiceInvocable* InfoParametreDeNom(TListeInfoParametres& AListe, const Chaine& AChemin) {
  const size_t point = AChemin.find(u'.');
  const Chaine premier = Majuscules(AChemin.substr(0, point));
  for (TInfoParametreServiceInvocable& p : AListe) {
    // The first description with this name decides the result. If the rest of the path fails under
    // it, the answer is nil and later entries of the same name are not tried.
    if (Majuscules(p.Nom) != premier) continue;
    TInfoParametreServiceInvocable* courant = &p;
    Chaine reste = point == Chaine::npos ? Chaine() : AChemin.substr(point + 1);
    // Each turn takes one segment off the path. With "Adresse.Rue", suivant is 7, "Adresse" is
    // asked for and "Rue" remains; the next turn finds no point, asks for "Rue" and leaves
    // nothing. A description without a serialiser, or an unknown segment, sets courant to nil and
    // ends the loop.
    while (courant && !reste.empty()) {
      const size_t suivant = reste.find(u'.');
      courant = courant->Serialisateur ? courant->Serialisateur->GetInfoSousParametreDeNom(reste.substr(0, suivant))
                                       : nullptr;
      reste = suivant == Chaine::npos ? Chaine() : reste.substr(suivant + 1);
    }
    return courant;
  }
  return nullptr;
}

// Each kind is a serialisable class: written whole, a serialiser is its
// class name, the inherited part, then its settings, so that it travels
// inside the method descriptions of a proxy.
class TSerialisateurParametre : public TObjetSerialisable, public virtual ISerialisateurParametre {
  ZV_INTERFACES(TObjetSerialisable, ISerialisateurParametre)
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  explicit TSerialisateurParametre(bool ADetacher = true) : TObjetSerialisable(ADetacher) {}
  // The simple kinds have no parts, so a path that goes on below one of them ends in nil. Records
  // and arrays override this.
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const Chaine&) override { return nullptr; }
  // Does nothing unless a kind depends on another parameter. The genre-driven article number
  // overrides it to fetch its genre, and arrays pass it on to their elements.
  void LireAutresParametres(TConteneurParametre&, const TAccesAutresParametres&) override {}
};

// Written: the size (Integer).
class TSerialisateurParametreRaw : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreRaw>)
 public:
  explicit TSerialisateurParametreRaw(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  explicit TSerialisateurParametreRaw(int32_t ATaille) : FTaille(ATaille) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // Writes exactly FTaille bytes, because the reader gets no length and relies on its own
    // FTaille. With a size of 4 and 2 bytes held, those 2 go out followed by two zeros; bytes held
    // beyond the size are not sent.
    for (int32_t i = 0; i < FTaille; ++i)
      AFormatter->Write(static_cast<uint8_t>(static_cast<size_t>(i) < AConteneur.Octets.size() ? AConteneur.Octets[i] : 0));
  }
  // The size comes from a peer when the serialiser travelled: it is
  // checked against what remains before the container is sized.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    if (AFormatter->ControlerNombre(FTaille, 1) != 0) ErreurLectureFlux();
    // The max stops a negative size from turning into a huge size_t. The loop below then has
    // nothing to read.
    AConteneur.Octets.assign(static_cast<size_t>(std::max(FTaille, 0)), 0);
    for (int32_t i = 0; i < FTaille; ++i) AFormatter->Read(AConteneur.Octets[i]);
  }
  int32_t TailleMemoire() override { return FTaille; }
  Chaine Decrire() override { return u"Raw(" + plat::IntToStr(FTaille) + u")"; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FTaille);
  }
  // A negative size is refused.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    FTaille = LireEntierPositif(AFormatter);
  }

 protected:
  int32_t FTaille = 0;
};

// Written: nothing of its own. The WideString kind has the same bytes.
class TSerialisateurParametreString : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreString>)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // The value lives in Texte and Octets stays empty. This is why a record that contains a text
    // has to keep its fields in Elements and cannot be rebuilt from its bytes alone.
    AFormatter->Write(AConteneur.Texte);
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AConteneur.Texte.clear();
    AFormatter->Read(AConteneur.Texte);
  }
  // The size of the slot that holds the text, not of the text itself. It counts in stack sizes and
  // record offsets; the interface, object and dynamic array kinds answer 4 for the same use.
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"String"; }
};

// A class of its own although the bytes are the same, because the class name is what travels in a
// description and tells the reader which of the two kinds was declared.
class TSerialisateurParametreWideString : public TSerialisateurParametreString {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreWideString>)
 public:
  using TSerialisateurParametreString::TSerialisateurParametreString;
  Chaine Decrire() override { return u"WideString"; }
};

// Written: the interface's GUID (16 bytes).
class TSerialisateurParametreInterface : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreInterface>)
 public:
  explicit TSerialisateurParametreInterface(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  explicit TSerialisateurParametreInterface(const TGUID& AGuid) : FGuid(AGuid) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->SerialiserInterface(AConteneur.Interface.get(), &TFSComplet::Classe);
  }
  // Nil is kept as nil; an object that does not support the interface is
  // not kept.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    TRef<IInterface> lu = AFormatter->DeserialiserInterface(&TFSComplet::Classe);
    void* support = nullptr;
    // The query serves only as a test: support is not used afterwards, and the container keeps lu,
    // the reference as it was read. Code that needs the specific interface has to query for it
    // again.
    if (lu && lu->QueryInterface(FGuid, &support) == S_OK) {
      lu->_Release();  // the reference the query took
      AConteneur.Interface = lu;
    } else {
      AConteneur.Interface = nullptr;
    }
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"Interface" + plat::GuidToString(FGuid); }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FGuid);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    AFormatter->Read(FGuid);
  }

 private:
  TGUID FGuid{};
};

// An object written whole (class name then content, or "NIL"); the object
// read belongs to its container.
class TSerialisateurParametreObject : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreObject>)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->SerialiserObjet(AConteneur.Objet.get(), &TFSComplet::Classe);
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    TObject* lu = AFormatter->DeserialiserObjet(&TFSComplet::Classe);
    // Objects are released through Liberer, not by delete, so the shared pointer carries that as
    // its deleter. A nil object becomes an empty pointer, so the deleter is never given nil.
    AConteneur.Objet = lu ? std::shared_ptr<TObject>(lu, [](TObject* o) { Liberer(o); }) : nullptr;
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"Object"; }
};

// A record: each field in description order, copied between the record's
// bytes (at its offset) and its own container. Written: the size, then the
// field list. A field that does not lie inside the record is refused.
class TSerialisateurParametreRecord : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreRecord>)
 public:
  explicit TSerialisateurParametreRecord(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {}
  // The fields are checked once they have been moved in, so a bad layout is refused at
  // construction, by the same test as a record read from a stream.
  TSerialisateurParametreRecord(int32_t ATaille, TListeInfoParametres AChamps)
      : FTaille(ATaille), FInfoChamps(std::move(AChamps)) {
    VerifierChamps();
  }
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const Chaine& ANom) override {
    return InfoParametreDeNom(FInfoChamps, ANom);
  }
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // A container that has one element per field is written from those elements, otherwise from
    // its bytes. FormateurVersConteneur fills both forms, so after a read a change made only in
    // Octets is not what gets written back: the matching element has to change too.
    if (!FInfoChamps.empty() && AConteneur.Elements.size() == FInfoChamps.size()) {
      // held field by field
      for (size_t i = 0; i < FInfoChamps.size(); ++i)
        FInfoChamps[i].Serialisateur->ConteneurVersFormateur(AConteneur.Elements[i], AFormatter);
      return;
    }
    for (const TInfoParametreServiceInvocable& champ : FInfoChamps) {
      TConteneurParametre c;
      c.Nom = champ.Nom;
      const size_t debut = static_cast<size_t>(champ.Offset);
      const size_t taille = static_cast<size_t>(champ.Serialisateur->TailleMemoire());
      // The field starts as zeros and receives what the record's bytes can supply. With 6 bytes
      // held and a 4-byte field at offset 4, min(4, 6 - 4) copies 2 and leaves 2 zeros. A field
      // that starts at or after the end stays zero, and the test on debut also keeps the
      // subtraction from wrapping.
      c.Octets.assign(taille, 0);
      if (debut < AConteneur.Octets.size())
        std::memcpy(c.Octets.data(), AConteneur.Octets.data() + debut, std::min(taille, AConteneur.Octets.size() - debut));
      champ.Serialisateur->ConteneurVersFormateur(c, AFormatter);
    }
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // The bytes are zeroed to the full size first, so gaps between fields and the slots of texts,
    // interfaces and objects read as zero.
    AConteneur.Octets.assign(static_cast<size_t>(FTaille), 0);
    AConteneur.Elements.clear();
    for (const TInfoParametreServiceInvocable& champ : FInfoChamps) {
      TConteneurParametre c;
      c.Nom = champ.Nom;
      champ.Serialisateur->FormateurVersConteneur(c, AFormatter);
      const size_t debut = static_cast<size_t>(champ.Offset);
      // Limits the copy to both what the field really holds and the room it was given.
      // VerifierChamps has ensured that the offset is not past the end of the record, so the
      // subtraction below cannot wrap.
      const size_t taille = std::min(c.Octets.size(), static_cast<size_t>(champ.Serialisateur->TailleMemoire()));
      // a field of a kind without bytes (a text) has none to copy
      if (taille > 0)
        std::memcpy(AConteneur.Octets.data() + debut, c.Octets.data(), std::min(taille, AConteneur.Octets.size() - debut));
      // Must come after the copy above, since the move takes the field's bytes with it. Elements
      // thus ends with one entry per field, which is what the writing side tests for.
      AConteneur.Elements.push_back(std::move(c));
    }
  }
  int32_t TailleMemoire() override { return FTaille; }
  Chaine Decrire() override {
    Chaine r = u"Record(" + plat::IntToStr(FTaille);
    for (const TInfoParametreServiceInvocable& c : FInfoChamps)
      r += u", " + c.Nom + u"@" + plat::IntToStr(c.Offset) + u":" + c.Serialisateur->Decrire();
    return r + u")";
  }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FTaille);
    EcrireInfoParametres(AFormatter, FInfoChamps, AFormat);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    FTaille = LireEntierPositif(AFormatter);
    LireInfoParametres(AFormatter, FInfoChamps, AFormat);
    // Has to wait until both the size and the fields have been read, since it compares one with
    // the other. The copies made later depend on this check.
    VerifierChamps();
  }

 private:
  void VerifierChamps() const {
    if (FTaille < 0) ErreurLectureFlux();
    // The sum is made in 64 bits: in 32 bits an offset of 2147483647 plus a size of 4 would
    // overflow and could pass as a small or negative number. Only containment is tested, not the
    // order of fields or whether they overlap. A field without a serialiser raises as well.
    for (const TInfoParametreServiceInvocable& c : FInfoChamps)
      if (c.Offset < 0 || int64_t{c.Offset} + Valide(c.Serialisateur)->TailleMemoire() > FTaille) ErreurLectureFlux();
  }
  int32_t FTaille = 0;
  TListeInfoParametres FInfoChamps;
};

// The array kinds: their element description "Elements". Written: that
// description.
class TSerialisateurParametreTableau : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  explicit TSerialisateurParametreTableau(bool ADetacher = true) : TSerialisateurParametre(ADetacher) {
    FSousParametreElements.Nom = u"Elements";
  }
  // Goes through the default constructor so that the element description gets its name there too.
  explicit TSerialisateurParametreTableau(TRef<ISerialisateurParametre> AElements) : TSerialisateurParametreTableau() {
    FSousParametreElements.Serialisateur = std::move(AElements);
  }
  // The name is ignored, since an array has a single kind of element. In a path such as
  // "Lignes.Elements.Nom" the middle segment can be any word, but it must be present for "Nom" to
  // be looked up in the element.
  TInfoParametreServiceInvocable* GetInfoSousParametreDeNom(const Chaine&) override { return &FSousParametreElements; }
  // Each element reads the other parameters it depends on, as a parameter
  // of its own would (the genre that chooses the table of an article
  // number).
  void LireAutresParametres(TConteneurParametre& AConteneur, const TAccesAutresParametres& AAcces) override {
    for (TConteneurParametre& e : AConteneur.Elements) Elements()->LireAutresParametres(e, AAcces);
  }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::SerialiserTout(AFormatter, AFormat);
    FSousParametreElements.Ecrire(AFormatter, AFormat);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametre::DeserialiserTout(AFormatter, AFormat);
    FSousParametreElements.Lire(AFormatter, AFormat);
  }

 protected:
  // Checked at each use, because an array made by the default constructor has no element
  // serialiser until DeserialiserTout has read one. DecrireElements accepts that state and shows
  // "NIL".
  ISerialisateurParametre* Elements() const { return Valide(FSousParametreElements.Serialisateur); }
  Chaine DecrireElements() const {
    return FSousParametreElements.Serialisateur ? FSousParametreElements.Serialisateur->Decrire() : Chaine(u"NIL");
  }
  TInfoParametreServiceInvocable FSousParametreElements;
};

// The element count (Integer), then each element.
class TSerialisateurParametreTableauDynamique : public TSerialisateurParametreTableau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreTableauDynamique>)
 public:
  using TSerialisateurParametreTableau::TSerialisateurParametreTableau;
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    AFormatter->Write(static_cast<int32_t>(AConteneur.Elements.size()));
    for (const TConteneurParametre& e : AConteneur.Elements) Elements()->ConteneurVersFormateur(e, AFormatter);
  }
  // The count is checked against what remains before anything is sized
  // (each element takes at least one byte); 0 or less reads as empty.
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // Emptied before the count is read, so the early returns below leave an empty array and not
    // the elements of an earlier read.
    AConteneur.Elements.clear();
    int32_t nombre = 0;
    AFormatter->Read(nombre);
    if (nombre <= 0) return;
    if (AFormatter->ControlerNombre(nombre, 1) < 0) return;
    AConteneur.Elements.resize(static_cast<size_t>(nombre));
    for (TConteneurParametre& e : AConteneur.Elements) Elements()->FormateurVersConteneur(e, AFormatter);
  }
  int32_t TailleMemoire() override { return 4; }
  Chaine Decrire() override { return u"TableauDynamique(" + DecrireElements() + u")"; }
};

// Each of its elements in order, no count. Written: the element
// description, then the count (Integer).
class TSerialisateurParametreTableauTailleFixe : public TSerialisateurParametreTableau {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurParametreTableauTailleFixe>)
 public:
  explicit TSerialisateurParametreTableauTailleFixe(bool ADetacher = true) : TSerialisateurParametreTableau(ADetacher) {}
  TSerialisateurParametreTableauTailleFixe(TRef<ISerialisateurParametre> AElements, int32_t ANombre)
      : TSerialisateurParametreTableau(std::move(AElements)), FNombreElements(ANombre) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    for (int32_t i = 0; i < FNombreElements; ++i) {
      // Stands in for elements the container does not have. For 3 elements of a raw kind of size 4
      // with only one held, the second and third go out as 4 zeros each. Elements beyond the fixed
      // count are not sent, so the reader, which gets no count, stays in step.
      static const TConteneurParametre vide;
      const size_t k = static_cast<size_t>(i);
      Elements()->ConteneurVersFormateur(k < AConteneur.Elements.size() ? AConteneur.Elements[k] : vide, AFormatter);
    }
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // The count is a setting of the serialiser, not part of the value, so both ends must hold the
    // same one. It is checked before the elements are allocated because it may have come with a
    // description read from a stream.
    if (AFormatter->ControlerNombre(FNombreElements, 1) != 0) ErreurLectureFlux();
    AConteneur.Elements.assign(static_cast<size_t>(FNombreElements), {});
    for (TConteneurParametre& e : AConteneur.Elements) Elements()->FormateurVersConteneur(e, AFormatter);
  }
  // Unlike a dynamic array, the elements are counted in place: 3 elements of a raw kind of size 2
  // take 6 bytes.
  int32_t TailleMemoire() override { return Elements()->TailleMemoire() * FNombreElements; }
  Chaine Decrire() override {
    return u"TableauTailleFixe(" + plat::IntToStr(FNombreElements) + u", " + DecrireElements() + u")";
  }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreTableau::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(FNombreElements);
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreTableau::DeserialiserTout(AFormatter, AFormat);
    FNombreElements = LireEntierPositif(AFormatter);
  }

 private:
  int32_t FNombreElements = 0;
};

// The base of the kinds whose value is a Cardinal.
class TSerialisateurParametreCardinal : public TSerialisateurParametre {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  using TSerialisateurParametre::TSerialisateurParametre;
  int32_t TailleMemoire() override { return 4; }
};

// An article number as the article's ident (0 as 0). Written: the name of
// the table's net table; read back through the serialisation context.
class TSerialisateurNumeroArticle : public TSerialisateurParametreCardinal {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurNumeroArticle>)
 public:
  explicit TSerialisateurNumeroArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  explicit TSerialisateurNumeroArticle(TXiClientServeur_* ATable) : FXiClientServeur(ATable) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // Only the ident goes on the stream. The reader turns it back into a number with its own
    // table, so the two sides need not number the article alike.
    AFormatter->Write(Table()->NumeroEnIdentEx(Cardinal(AConteneur)));
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    uint32_t ident = 0;
    AFormatter->Read(ident);
    DefinirCardinal(AConteneur, Table()->IdentEnNumeroEx(ident));
  }
  Chaine Decrire() override { return u"NumeroArticle(" + NomNetTable(FXiClientServeur) + u")"; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(NomNetTable(FXiClientServeur));
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
    Chaine nom;
    AFormatter->Read(nom);
    // What travels is a name, and the pointer is the one this side's context knows under it. The
    // context must therefore know the table before a description that uses it is read.
    FXiClientServeur = NetTableDeNom(AFormatter, nom)->XiObj();
  }

 private:
  // Guards an instance that has no table, either built from nil or made by the default constructor
  // and not yet read.
  TXiClientServeur_* Table() const {
    if (!FXiClientServeur) throw Exception(SSerialisateurInvalide);
    return FXiClientServeur;
  }
  TXiClientServeur_* FXiClientServeur = nullptr;  // not owned
};

// An article number whose table is chosen by the genre parameter's value:
// the genre (1 byte), then the ident in that genre's table. Written: the
// genre parameter's description, the count of tables, then each table's
// net-table name (empty for none).
class TSerialisateurNumeroEtGenreArticle : public TSerialisateurParametreCardinal {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurNumeroEtGenreArticle>)
 public:
  explicit TSerialisateurNumeroEtGenreArticle(bool ADetacher = true) : TSerialisateurParametreCardinal(ADetacher) {}
  TSerialisateurNumeroEtGenreArticle(const Chaine& AGenre, std::vector<TXiClientServeur_*> ATables)
      : FTables(std::move(ATables)) {
    FInfoParametreGenre.Nom = AGenre;
    // The genre is described as a raw value of one byte, which matches the single byte written in
    // front of the ident.
    FInfoParametreGenre.Serialisateur = SerialisateurRaw(1);
  }
  void LireAutresParametres(TConteneurParametre& AConteneur, const TAccesAutresParametres& AAcces) override {
    TConteneurParametre genre;
    // Genre keeps its previous value when there is no accessor, when the parameter is not found or
    // when it has no bytes. This has to run before ConteneurVersFormateur, which takes the genre
    // from the container and does not look it up.
    if (AAcces && AAcces(FInfoParametreGenre.Nom, genre) && !genre.Octets.empty()) AConteneur.Genre = genre.Octets[0];
  }
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    // Found before anything is written, so a genre without a table raises while the stream is
    // still untouched.
    TXiClientServeur_* table = TableDuGenre(AConteneur.Genre);
    AFormatter->Write(AConteneur.Genre);
    AFormatter->Write(table->NumeroEnIdentEx(Cardinal(AConteneur)));
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    uint32_t ident = 0;
    AFormatter->Read(AConteneur.Genre);
    AFormatter->Read(ident);
    // Both values have been consumed by the time the table is looked up, so a genre without a
    // table raises only after the whole parameter has been read.
    DefinirCardinal(AConteneur, TableDuGenre(AConteneur.Genre)->IdentEnNumeroEx(ident));
  }
  Chaine Decrire() override {
    Chaine r = u"NumeroEtGenreArticle(" + FInfoParametreGenre.Nom;
    for (TXiClientServeur_* t : FTables) r += u", " + (t ? NomNetTable(t) : Chaine(u"NIL"));
    return r + u")";
  }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreCardinal::SerialiserTout(AFormatter, AFormat);
    FInfoParametreGenre.Ecrire(AFormatter, AFormat);
    AFormatter->Write(static_cast<int32_t>(FTables.size()));
    for (TXiClientServeur_* t : FTables) AFormatter->Write(NomNetTable(t));
  }
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreCardinal::DeserialiserTout(AFormatter, AFormat);
    FInfoParametreGenre.Lire(AFormatter, AFormat);
    int32_t nombre = 0;
    AFormatter->Read(nombre);
    // The genre is one byte, so 256 tables cover the indexes 0 to 255 and more could never be
    // reached. The count is also checked against the stream, at 4 bytes or more per name, before
    // the list is sized.
    if (nombre < 0 || nombre > 256 || AFormatter->ControlerNombre(nombre, 4) != 0) ErreurLectureFlux();
    FTables.assign(static_cast<size_t>(nombre), nullptr);
    for (TXiClientServeur_*& t : FTables) {
      Chaine nom;
      AFormatter->Read(nom);
      // An empty name is the mark of a genre without a table and keeps its place in the list.
      // Skipping it would shift the genres that follow onto the wrong tables.
      t = nom.empty() ? nullptr : NetTableDeNom(AFormatter, nom)->XiObj();
    }
  }

 private:
  TXiClientServeur_* TableDuGenre(uint8_t AGenre) const {
    // The genre is the index itself. With three entries of which the second is nil, 0 and 2 find a
    // table, while 1 and 3 raise.
    if (AGenre >= FTables.size() || !FTables[AGenre]) throw Exception(SGenreSansTable);
    return FTables[AGenre];
  }
  TInfoParametreServiceInvocable FInfoParametreGenre;
  std::vector<TXiClientServeur_*> FTables;  // not owned
};

// A whole article of the table in its net table's stored form. Written: the
// raw part (the record's size), then the net table's name.
void RefuserImageArticle() {
  throw Exception(u"Article attendu : le paramètre n'a pas été lu comme un article");
}

// Reuses the raw kind for FTaille, TailleMemoire and the streamed size, but not for the value: the
// bytes in the container are the record in memory, while the stream carries the net table's stored
// form, whose size can differ.
class TSerialisateurArticle : public TSerialisateurParametreRaw {
  ZV_CLASSE_SERIALISABLE(TClasseDe<TSerialisateurArticle>)
 public:
  explicit TSerialisateurArticle(bool ADetacher = true) : TSerialisateurParametreRaw(ADetacher) {}
  explicit TSerialisateurArticle(TXiClientServeur_* ATable)
      : TSerialisateurParametreRaw(ATable ? ATable->TailleArticle() : 0), FXiClientServeur(ATable) {}
  void ConteneurVersFormateur(const TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    TNetXi* net = NetXi(AFormatter);
    // The conversion gets bare pointers and no length, so it works on a buffer of the full record
    // size. A container with fewer bytes is completed with zeros and a longer one is cut.
    std::vector<uint8_t> article(static_cast<size_t>(FTaille), 0);
    std::memcpy(article.data(), AConteneur.Octets.data(), std::min(article.size(), AConteneur.Octets.size()));
    std::vector<uint8_t> stocke(static_cast<size_t>(net->TailleNetArticle()), 0);
    TRef<IErreur> e;
    net->SerialiserArticle_(article.data(), stocke.data(), e, 0);
    // An error from the conversion is raised before EcrireNetArticle_, so no half-converted
    // article reaches the stream.
    if (e) e->DeclencherException();
    net->EcrireNetArticle_(AFormatter, stocke);
  }
  void FormateurVersConteneur(TConteneurParametre& AConteneur, IFormatter* AFormatter) override {
    TNetXi* net = NetXi(AFormatter);
    std::vector<uint8_t> stocke(static_cast<size_t>(net->TailleNetArticle()), 0);
    net->LireNetArticle_(AFormatter, stocke);
    AConteneur.Octets.assign(static_cast<size_t>(FTaille), 0);
    TRef<IErreur> e;
    net->DeserialiserArticle_(stocke.data(), AConteneur.Octets.data(), e, nullptr);
    // Set before a conversion error is raised, so the container is marked as an article image even
    // when the conversion failed part of the way.
    AConteneur.ImageArticle = true;  // its texts, if any, are the record parameter's to take
    if (e) e->DeclencherException();
  }
  Chaine Decrire() override { return u"Article(" + plat::IntToStr(FTaille) + u", " + FNomNetTable + u")"; }
  void SerialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreRaw::SerialiserTout(AFormatter, AFormat);
    AFormatter->Write(Nom());
  }
  // The record size read must be the table's.
  void DeserialiserTout(IFormatter* AFormatter, TypeClasseFormatSerialisation AFormat) override {
    TSerialisateurParametreRaw::DeserialiserTout(AFormatter, AFormat);
    AFormatter->Read(FNomNetTable);
    FNetXi = NetTableDeNom(AFormatter, FNomNetTable);
    FXiClientServeur = FNetXi->XiObj();
    // FTaille sizes the buffers that SerialiserArticle_ and DeserialiserArticle_ receive without a
    // length. A smaller value than the table's would let them run past the end, hence the strict
    // equality.
    if (FXiClientServeur->TailleArticle() != FTaille) ErreurLectureFlux();
  }

 private:
  Chaine Nom() {
    // Kept once known. For an instance read from a stream the name is already there; for one built
    // from a table it is asked for at the first use.
    if (FNomNetTable.empty()) FNomNetTable = NomNetTable(FXiClientServeur);
    return FNomNetTable;
  }
  // The net table, found by name in the context the first time.
  TNetXi* NetXi(IFormatter* AFormatter) {
    // Looked up late because a serialiser built from a table has no context at construction; the
    // formatter brings it. The net table found is then kept for later calls, whichever formatter
    // they use.
    if (!FNetXi) FNetXi = NetTableDeNom(AFormatter, Nom());
    return FNetXi;
  }
  TXiClientServeur_* FXiClientServeur = nullptr;  // not owned
  TNetXi* FNetXi = nullptr;                       // not owned
  Chaine FNomNetTable;
};

// Defines the static descriptor of each class, linked to its base's descriptor. The name text is
// made from the class identifier, and since class names are written to the stream, renaming a
// class changes what the other side has to recognise. constinit makes the descriptors ready before
// any dynamic initialisation runs.
#define ZV_CLASSE_SERIALISATEUR(Nom, Descripteur, Base) \
  constinit const Descripteur Nom::Classe{u## #Nom, &Base::Classe};
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametre, TClasseAbstraite<>, TObjetSerialisable)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreRaw, TClasseDe<TSerialisateurParametreRaw>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreString, TClasseDe<TSerialisateurParametreString>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreWideString, TClasseDe<TSerialisateurParametreWideString>,
                        TSerialisateurParametreString)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreInterface, TClasseDe<TSerialisateurParametreInterface>,
                        TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreObject, TClasseDe<TSerialisateurParametreObject>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreRecord, TClasseDe<TSerialisateurParametreRecord>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreTableau, TClasseAbstraite<>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreTableauDynamique, TClasseDe<TSerialisateurParametreTableauDynamique>,
                        TSerialisateurParametreTableau)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreTableauTailleFixe, TClasseDe<TSerialisateurParametreTableauTailleFixe>,
                        TSerialisateurParametreTableau)
ZV_CLASSE_SERIALISATEUR(TSerialisateurParametreCardinal, TClasseAbstraite<>, TSerialisateurParametre)
ZV_CLASSE_SERIALISATEUR(TSerialisateurNumeroArticle, TClasseDe<TSerialisateurNumeroArticle>,
                        TSerialisateurParametreCardinal)
ZV_CLASSE_SERIALISATEUR(TSerialisateurNumeroEtGenreArticle, TClasseDe<TSerialisateurNumeroEtGenreArticle>,
                        TSerialisateurParametreCardinal)
ZV_CLASSE_SERIALISATEUR(TSerialisateurArticle, TClasseDe<TSerialisateurArticle>, TSerialisateurParametreRaw)
#undef ZV_CLASSE_SERIALISATEUR

void DeclarerClassesSerialisateursParametre() {
  // Lists the concrete kinds only; the abstract bases are left out because no instance of them can
  // be read. A new kind needs an entry here as well as its descriptor above.
  for (const TClasseObjetSerialisable* c : std::initializer_list<const TClasseObjetSerialisable*>{
           &TSerialisateurParametreRaw::Classe, &TSerialisateurParametreString::Classe,
           &TSerialisateurParametreWideString::Classe, &TSerialisateurParametreInterface::Classe,
           &TSerialisateurParametreObject::Classe, &TSerialisateurParametreRecord::Classe,
           &TSerialisateurParametreTableauDynamique::Classe, &TSerialisateurParametreTableauTailleFixe::Classe,
           &TSerialisateurNumeroArticle::Classe, &TSerialisateurNumeroEtGenreArticle::Classe,
           &TSerialisateurArticle::Classe})
    DeclarerClasseRecevable(c);
}

// Hands the declaration above to the unit mechanism, which is how it gets run; nothing here calls
// it directly.
ZV_UNITE(SerialisateurParametre, KNiveauUniteReseau, &DeclarerClassesSerialisateursParametre, nullptr);

TRef<ISerialisateurParametre> SerialisateurRaw(int32_t ATaille) { return Creer<TSerialisateurParametreRaw>(ATaille); }
TRef<ISerialisateurParametre> SerialisateurString() { return Creer<TSerialisateurParametreString>(); }
TRef<ISerialisateurParametre> SerialisateurWideString() { return Creer<TSerialisateurParametreWideString>(); }
TRef<ISerialisateurParametre> SerialisateurInterface(const TGUID& AGuid) {
  return Creer<TSerialisateurParametreInterface>(AGuid);
}
TRef<ISerialisateurParametre> SerialisateurObject() { return Creer<TSerialisateurParametreObject>(); }
// A nil element serialiser is accepted at this point. It raises only when an element is first
// written or read.
TRef<ISerialisateurParametre> SerialisateurTableauDynamique(const TRef<ISerialisateurParametre>& AElements) {
  return Creer<TSerialisateurParametreTableauDynamique>(AElements);
}
TRef<ISerialisateurParametre> SerialisateurTableauTailleFixe(const TRef<ISerialisateurParametre>& AElements,
                                                             int32_t ANombreElements) {
  return Creer<TSerialisateurParametreTableauTailleFixe>(AElements, ANombreElements);
}
TRef<ISerialisateurParametre> SerialisateurRecord(int32_t ATaille, const std::vector<TChampRecord>& AChamps) {
  TListeInfoParametres champs;
  for (size_t i = 0; i < AChamps.size(); ++i) {
    // A field's size is the distance to the next offset, or to the record's end for the last one.
    // With a size of 12 and offsets 0, 2 and 8, the fields take 2, 6 and 4 bytes, so padding
    // travels with the field before it. The offsets must be given in ascending order, and bytes
    // before the first one belong to no field.
    const int32_t fin = i + 1 < AChamps.size() ? AChamps[i + 1].Offset : ATaille;
    champs.push_back({AChamps[i].Nom, AChamps[i].Offset, 0, SerialisateurRaw(fin - AChamps[i].Offset)});
  }
  return Creer<TSerialisateurParametreRecord>(ATaille, std::move(champs));
}
TRef<ISerialisateurParametre> SerialisateurRecordParChamps(const std::vector<TChampRecordSerialise>& AChamps) {
  TListeInfoParametres champs;
  int32_t taille = 0;
  for (const TChampRecordSerialise& c : AChamps) {
    champs.push_back({c.Nom, taille, 0, c.Serialisateur});
    // Fields are packed one after the other with no alignment: a String, a raw byte and a raw
    // value of 4 get offsets 0, 4 and 5, for a record of 9 bytes. Each field must have a
    // serialiser, since it is asked for its size here.
    taille += c.Serialisateur->TailleMemoire();
  }
  return Creer<TSerialisateurParametreRecord>(taille, std::move(champs));
}
TRef<ISerialisateurParametre> SerialisateurNumeroArticle(TXiClientServeur_* ATable) {
  return Creer<TSerialisateurNumeroArticle>(ATable);
}
TRef<ISerialisateurParametre> SerialisateurNumeroEtGenreArticle(const Chaine& AGenre,
                                                                const std::vector<TXiClientServeur_*>& ATables) {
  return Creer<TSerialisateurNumeroEtGenreArticle>(AGenre, ATables);
}
// The record size is taken from the table at construction, and a nil table gives a size of 0. The
// net table is not needed until the first article is written or read.
TRef<ISerialisateurParametre> SerialisateurArticle(TXiClientServeur_* ATable) {
  return Creer<TSerialisateurArticle>(ATable);
}
