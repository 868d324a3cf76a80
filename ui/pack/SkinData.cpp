/*
 * Turns skin bytes into pictures and objects and back, and serves them by name or position.
 * LireFichierSkin pulls the fields through Lecteur in file order: header, pictures, then objects,
 * since a state's picture number is checked against the pictures already read. The result is
 * gathered in a local value and handed over after the last check. EcrireFichierSkin walks the same
 * order through Ecrivain, so a change of format must touch both. TbsSkinData moves the parsed
 * lists into its own and looks names up in them.
 */
#include "ui/pack/SkinData.h"

#include <cstring>

#include "ui/base/Ressources.h"

namespace {

constexpr char KMagie[] = "ZVSKIN";
constexpr uint8_t KVersion = 1;

// A forward-only cursor over the bytes that never reads past their end.
class Lecteur {
 public:
  explicit Lecteur(std::string_view AOctets) : FOctets(AOctets) {}
  bool Fin() const { return FPos == FOctets.size(); }
  // The view handed out points into the source bytes and lasts no longer than they do. On failure
  // neither out nor the position changes.
  bool Octets(size_t n, std::string_view& out) {
    // Compares with what is left instead of computing FPos + n, which could wrap for a huge n.
    // FPos never passes the size, so the subtraction cannot wrap.
    if (FOctets.size() - FPos < n) return false;
    out = FOctets.substr(FPos, n);
    FPos += n;
    return true;
  }
  template <class T>
  bool Entier(T& out) {
    std::string_view o;
    if (!Octets(sizeof(T), o)) return false;
    std::make_unsigned_t<T> v = 0;
    // Little-endian on every host: bytes 34 12 give 0x1234, and FF FF read as int16_t gives -1.
    // The uint8_t cast comes first because a negative char would spread its sign over the higher
    // bits.
    for (size_t i = 0; i < sizeof(T); ++i) v |= static_cast<std::make_unsigned_t<T>>(static_cast<uint8_t>(o[i])) << (8 * i);
    out = static_cast<T>(v);
    return true;
  }
  bool Texte(Chaine& out) {
    uint8_t n = 0;
    std::string_view o;
    if (!Entier(n) || !Octets(n, o)) return false;
    Chaine t = plat::FromUtf8(o);
    if (plat::ToUtf8(t) != o) return false;  // not UTF-8
    out = std::move(t);
    return true;
  }
  bool Rectangle(plat::Rect& r) { return Entier(r.Left) && Entier(r.Top) && Entier(r.Right) && Entier(r.Bottom); }

 private:
  std::string_view FOctets;
  size_t FPos = 0;
};

class Ecrivain {
 public:
  template <class T>
  void Entier(T v) {
    auto u = static_cast<std::make_unsigned_t<T>>(v);
    for (size_t i = 0; i < sizeof(T); ++i) FOctets.push_back(static_cast<char>((u >> (8 * i)) & 0xFF));
  }
  void Texte(const Chaine& t) {
    std::string u = plat::ToUtf8(t);
    if (u.size() > 255) u.resize(255);
    Entier(static_cast<uint8_t>(u.size()));
    FOctets += u;
  }
  void Rectangle(const plat::Rect& r) {
    Entier(r.Left);
    Entier(r.Top);
    Entier(r.Right);
    Entier(r.Bottom);
  }
  void Octets(std::string_view o) { FOctets += o; }
  std::string& Resultat() { return FOctets; }

 private:
  std::string FOctets;
};

// Always returns false, so a caller can give its reason and fail in one statement. AErreur may be
// null.
bool Refuser(std::string* AErreur, const char* ARaison) {
  if (AErreur) *AErreur = ARaison;
  return false;
}

// Folds A to Z only, by setting bit 0x20: 0x41 becomes 0x61. Accented letters must match exactly.
char16_t Minuscule(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c | 0x20) : c; }
bool MemeNom(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (Minuscule(a[i]) != Minuscule(b[i])) return false;
  return true;
}

// Right and Bottom are exclusive: in a picture 4 wide, Left 2 with Right 4 passes and Right 5 does
// not. A rectangle of no width or height passes too.
bool RectDansImage(const plat::Rect& r, const plat::Bitmap& b) {
  return r.Left >= 0 && r.Top >= 0 && r.Left <= r.Right && r.Top <= r.Bottom && r.Right <= b.Width() &&
         r.Bottom <= b.Height();
}

}  // namespace

const TbsEtatSkin* TbsObjetSkin::Etat(std::u16string_view ANom) const {
  // With duplicate names the first state wins. The pointer leads into Etats and is valid only
  // while that list is unchanged.
  for (const TbsEtatSkin& e : Etats)
    if (MemeNom(e.Nom, ANom)) return &e;
  return nullptr;
}

bool LireFichierSkin(std::string_view AOctets, TbsFichierSkin& AFichier, std::string* AErreur) {
  if (AOctets.size() > KTailleMaximumSkin) return Refuser(AErreur, "skin file too large");
  Lecteur l(AOctets);
  std::string_view magie;
  uint8_t version = 0, reserve = 0;
  if (!l.Octets(6, magie) || magie != std::string_view(KMagie, 6)) return Refuser(AErreur, "not a skin file");
  if (!l.Entier(version) || !l.Entier(reserve) || version != KVersion || reserve != 0)
    return Refuser(AErreur, "unknown skin file version");
  TbsFichierSkin lu;
  uint16_t nbImages = 0;
  if (!l.Entier(nbImages)) return Refuser(AErreur, "truncated skin file");
  size_t pixels = 0;
  for (uint16_t i = 0; i < nbImages; ++i) {
    TbsImageSkin image;
    uint32_t taille = 0;
    std::string_view bmp;
    if (!l.Texte(image.Nom) || !l.Entier(taille) || !l.Octets(taille, bmp))
      return Refuser(AErreur, "truncated skin picture");
    std::string raison;
    // All pictures share one pixel budget, and each is given what the earlier ones left: after a
    // 1000 x 1000 picture, 4194304 - 1000000 = 3194304 remain. The decoder's own reason is dropped
    // for the general one.
    if (!plat::Bitmap::ReadBmp(bmp, image.Image, KPixelsMaximumSkin - pixels, &raison) || image.Image.Empty())
      return Refuser(AErreur, "damaged skin picture");
    pixels += static_cast<size_t>(image.Image.Width()) * static_cast<size_t>(image.Image.Height());
    lu.Images.push_back(std::move(image));
  }
  uint16_t nbObjets = 0;
  if (!l.Entier(nbObjets)) return Refuser(AErreur, "truncated skin file");
  for (uint16_t i = 0; i < nbObjets; ++i) {
    TbsObjetSkin o;
    uint8_t mode = 0, nbEtats = 0, nbPolices = 0, nbCouleurs = 0;
    if (!l.Texte(o.Nom) || !l.Entier(mode) || !l.Rectangle(o.RectContenu) || !l.Entier(nbEtats))
      return Refuser(AErreur, "truncated skin object");
    // Fixe is the highest mode, so 3 and above are refused before the cast. A mode added after it
    // must move this bound.
    if (mode > static_cast<uint8_t>(TbsModeRedimension::Fixe)) return Refuser(AErreur, "unknown resize mode");
    o.ModeRedimension = static_cast<TbsModeRedimension>(mode);
    for (uint8_t k = 0; k < nbEtats; ++k) {
      TbsEtatSkin e;
      int16_t image = 0;
      if (!l.Texte(e.Nom) || !l.Entier(image) || !l.Rectangle(e.Rect)) return Refuser(AErreur, "truncated skin state");
      // With 3 pictures, -1 to 2 are accepted. This has to precede the rectangle check, which
      // indexes the pictures; for -1 the rectangle is read but not checked.
      if (image < -1 || image >= static_cast<int32_t>(lu.Images.size()))
        return Refuser(AErreur, "skin state without its picture");
      e.Image = image;
      if (image >= 0 && !RectDansImage(e.Rect, lu.Images[static_cast<size_t>(image)].Image))
        return Refuser(AErreur, "skin state outside its picture");
      o.Etats.push_back(std::move(e));
    }
    if (!l.Entier(nbPolices)) return Refuser(AErreur, "truncated skin object");
    for (uint8_t k = 0; k < nbPolices; ++k) {
      TbsPoliceSkin p;
      int16_t taille = 0;
      if (!l.Texte(p.Role) || !l.Texte(p.Police.Name) || !l.Entier(taille) || !l.Entier(p.Police.Style) ||
          !l.Entier(p.Police.FontColor))
        return Refuser(AErreur, "truncated skin font");
      // Sizes run from 1 to 200, the style must fit in four bits and the colour in 24.
      if (taille <= 0 || taille > 200 || p.Police.Style > 15 || p.Police.FontColor > 0xFFFFFF)
        return Refuser(AErreur, "invalid skin font");
      p.Police.Size = taille;
      o.Polices.push_back(std::move(p));
    }
    if (!l.Entier(nbCouleurs)) return Refuser(AErreur, "truncated skin object");
    for (uint8_t k = 0; k < nbCouleurs; ++k) {
      TbsCouleurSkin c;
      if (!l.Texte(c.Role) || !l.Entier(c.Couleur)) return Refuser(AErreur, "truncated skin colour");
      if (c.Couleur > 0xFFFFFF) return Refuser(AErreur, "invalid skin colour");
      o.Couleurs.push_back(std::move(c));
    }
    lu.Objets.push_back(std::move(o));
  }
  if (!l.Fin()) return Refuser(AErreur, "bytes after the end of the skin file");
  AFichier = std::move(lu);
  return true;
}

std::string EcrireFichierSkin(const TbsFichierSkin& AFichier) {
  Ecrivain e;
  e.Octets(std::string_view(KMagie, 6));
  e.Entier(KVersion);
  e.Entier(uint8_t{0});
  // The cast decides the field's width in the file, as Entier writes sizeof(T) bytes. Each must
  // match the type the reader uses: 16 bits for the picture and object counts, 8 for the counts
  // inside an object.
  e.Entier(static_cast<uint16_t>(AFichier.Images.size()));
  for (const TbsImageSkin& i : AFichier.Images) {
    e.Texte(i.Nom);
    const std::string bmp = i.Image.ToBmp();
    e.Entier(static_cast<uint32_t>(bmp.size()));
    e.Octets(bmp);
  }
  e.Entier(static_cast<uint16_t>(AFichier.Objets.size()));
  for (const TbsObjetSkin& o : AFichier.Objets) {
    e.Texte(o.Nom);
    e.Entier(static_cast<uint8_t>(o.ModeRedimension));
    e.Rectangle(o.RectContenu);
    e.Entier(static_cast<uint8_t>(o.Etats.size()));
    for (const TbsEtatSkin& s : o.Etats) {
      e.Texte(s.Nom);
      e.Entier(static_cast<int16_t>(s.Image));
      e.Rectangle(s.Rect);
    }
    e.Entier(static_cast<uint8_t>(o.Polices.size()));
    for (const TbsPoliceSkin& p : o.Polices) {
      e.Texte(p.Role);
      e.Texte(p.Police.Name);
      e.Entier(static_cast<int16_t>(p.Police.Size));
      e.Entier(p.Police.Style);
      e.Entier(p.Police.FontColor);
    }
    e.Entier(static_cast<uint8_t>(o.Couleurs.size()));
    for (const TbsCouleurSkin& c : o.Couleurs) {
      e.Texte(c.Role);
      e.Entier(c.Couleur);
    }
  }
  return std::move(e.Resultat());
}

bool TbsSkinData::ChargerSkin(std::string_view AOctets, std::string* AErreur) {
  TbsFichierSkin f;
  if (!LireFichierSkin(AOctets, f, AErreur)) return false;
  // Nothing can be refused from here on. Pointers obtained earlier from Objet end here, and an old
  // index may now mean another object, so controls need ChangeSkinData after a load.
  FObjets = std::move(f.Objets);
  FActivePictures.clear();
  FActivePicturesNames.clear();
  for (TbsImageSkin& i : f.Images) {
    TPossede<TBitmap> b = CreerPossede<TBitmap>();
    b->Image = std::move(i.Image);
    b->Transparent = true;
    b->TransparentColor = 0xFF00FF;
    // Pictures and names are pushed in step, in file order: ActivePicture uses a name's position
    // to index the pictures, and a state's Image indexes the same list.
    FActivePictures.push_back(std::move(b));
    FActivePicturesNames.push_back(std::move(i.Nom));
  }
  return true;
}

bool TbsSkinData::ChargerSkinDepuisRessource(std::u16string_view ANomFichier, std::string* AErreur) {
  // The resource's name is the file's without its suffix.
  const size_t point = ANomFichier.rfind(u'.');
  // Only the last dot counts: "a.b.skn" looks for "a.b", and a name without a dot is used whole.
  const std::string_view octets =
      TrouverRessource(TTypeRessource::Skin, point == std::u16string_view::npos ? ANomFichier : ANomFichier.substr(0, point));
  if (octets.empty()) return Refuser(AErreur, "skin file not found in the resources");
  return ChargerSkin(octets, AErreur);
}

int32_t TbsSkinData::GetIndexObjet(std::u16string_view ANom) const {
  // The first match wins when two objects share a name.
  for (size_t i = 0; i < FObjets.size(); ++i)
    if (MemeNom(FObjets[i].Nom, ANom)) return static_cast<int32_t>(i);
  return -1;
}

const TbsObjetSkin* TbsSkinData::Objet(int32_t AIndice) const {
  // Accepts the -1 of GetIndexObjet, so a failed lookup can be passed straight on and gives nil.
  if (AIndice < 0 || static_cast<size_t>(AIndice) >= FObjets.size()) return nullptr;
  return &FObjets[static_cast<size_t>(AIndice)];
}

TBitmap* TbsSkinData::ActivePicture(std::u16string_view ANom) const {
  // The bitmap stays owned by the skin data; callers must not free it.
  for (size_t i = 0; i < FActivePicturesNames.size(); ++i)
    if (MemeNom(FActivePicturesNames[i], ANom)) return FActivePictures[i].get();
  return nullptr;
}
