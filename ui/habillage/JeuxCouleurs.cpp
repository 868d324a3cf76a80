/*
 * Holds the built-in colour sets as a constant table and turns a row into a `TJeuxCouleurs` on
 * request. A row keeps its colours as separate components and its name as a reference to a
 * resource string; both are resolved at each call, so the name follows the current language. The
 * same file tells whether a set is empty and builds the key under which recoloured pictures are
 * stored. The table runs from light to dark, whereas keys and emptiness tests go through
 * `DuPlusSombre`, from dark to light.
 */
#include "ui/habillage/JeuxCouleurs.h"

#include <cstdio>

namespace {

// The identifier and the text differ here: the set is named "Souris" everywhere else, including
// `JCMV_SOURIS`.
ZV_RESSOURCE(MVConstantesCouleurGris, u"Souris");
ZV_RESSOURCE(MVConstantesCouleurArdoise, u"Ardoise");
ZV_RESSOURCE(MVConstantesCouleurTomette, u"Tomette");
ZV_RESSOURCE(MVConstantesCouleurOlive, u"Olive");
ZV_RESSOURCE(MVConstantesCouleurCaramel, u"Caramel");
ZV_RESSOURCE(MVConstantesCouleurIris, u"Iris");
ZV_RESSOURCE(MVConstantesCouleurMenthe, u"Menthe");
ZV_RESSOURCE(MVConstantesCouleurGivre, u"Givré");
ZV_RESSOURCE(MVConstantesCouleurViolette, u"Violette");
ZV_RESSOURCE(MVConstantesCouleurChocolat, u"Chocolat");
ZV_RESSOURCE(MVConstantesCouleurNoisette, u"Noisette");
ZV_RESSOURCE(MVConstantesCouleurAmande, u"Amande");
ZV_RESSOURCE(MVConstantesCouleurBonbon, u"Bonbon");
ZV_RESSOURCE(MVConstantesCouleurMauve, u"Mauve");
ZV_RESSOURCE(MVConstantesCouleurBleuet, u"Bleuet");
ZV_RESSOURCE(MVConstantesCouleurMandarine, u"Mandarine");
ZV_RESSOURCE(MVConstantesCouleurPrairie, u"Prairie");
ZV_RESSOURCE(MVConstantesCouleurFraise, u"Fraise");
ZV_RESSOURCE(MVConstantesCouleurChamois, u"Chamois");
ZV_RESSOURCE(MVConstantesCouleurBanquise, u"Banquise");
ZV_RESSOURCE(MVConstantesCouleurAzur, u"Azur");

struct Rvb {
  uint8_t R, G, B;
};
// Points to the resource string instead of holding its text, which lets the table be a
// compile-time constant while the name is still looked up at run time.
struct DefinitionJeu {
  const TChaineRessource* Nom;
  Rvb Couleurs[7];  // Light, Legere, Claire, Moyen1, Moyen2, Foncee, Sombre
};

// The rows must stay in the order of `EnumJeuCouleursMV`, which indexes them: `JCMV_OLIVE` is 3,
// the fourth row. The array size is fixed, so an extra row does not compile, but a forgotten one
// would leave a last entry with a null `Nom`, which `JeuCouleursMV` dereferences. A new set
// therefore needs its row, its enumerator and a higher `KNombreJeuxCouleurs` together.
constexpr DefinitionJeu KJeux[KNombreJeuxCouleurs] = {
    {&MVConstantesCouleurGris, {{242, 242, 242}, {217, 217, 217}, {204, 204, 204}, {179, 179, 179}, {153, 153, 153}, {115, 115, 115}, {77, 77, 77}}},
    {&MVConstantesCouleurArdoise, {{241, 240, 255}, {209, 207, 229}, {197, 195, 214}, {173, 171, 187}, {149, 147, 164}, {109, 107, 130}, {81, 79, 96}}},
    {&MVConstantesCouleurTomette, {{255, 244, 242}, {242, 211, 206}, {229, 189, 184}, {217, 150, 141}, {191, 107, 96}, {153, 65, 54}, {115, 39, 29}}},
    {&MVConstantesCouleurOlive, {{254, 255, 229}, {241, 242, 194}, {214, 217, 141}, {201, 204, 102}, {175, 179, 62}, {137, 140, 28}, {99, 102, 10}}},
    {&MVConstantesCouleurCaramel, {{255, 249, 242}, {255, 231, 204}, {255, 198, 140}, {255, 178, 102}, {242, 151, 61}, {191, 105, 19}, {153, 76, 0}}},
    {&MVConstantesCouleurIris, {{242, 244, 255}, {217, 221, 250}, {182, 189, 242}, {145, 157, 242}, {112, 123, 204}, {71, 84, 179}, {42, 54, 140}}},
    {&MVConstantesCouleurMenthe, {{242, 255, 245}, {206, 242, 213}, {184, 229, 193}, {152, 217, 165}, {105, 191, 122}, {61, 153, 80}, {34, 115, 50}}},
    {&MVConstantesCouleurGivre, {{242, 252, 255}, {206, 234, 242}, {172, 218, 229}, {130, 199, 217}, {86, 170, 191}, {46, 132, 153}, {23, 96, 115}}},
    {&MVConstantesCouleurViolette, {{250, 242, 255}, {236, 216, 249}, {212, 184, 229}, {203, 161, 229}, {169, 112, 204}, {128, 66, 166}, {93, 38, 128}}},
    {&MVConstantesCouleurChocolat, {{255, 248, 242}, {242, 223, 206}, {229, 189, 161}, {215, 164, 127}, {191, 130, 86}, {153, 91, 46}, {115, 61, 23}}},
    {&MVConstantesCouleurNoisette, {{255, 247, 229}, {229, 219, 195}, {204, 186, 143}, {200, 174, 113}, {166, 138, 75}, {126, 97, 28}, {100, 70, 1}}},
    {&MVConstantesCouleurAmande, {{251, 255, 242}, {223, 229, 207}, {198, 209, 170}, {184, 204, 140}, {146, 166, 99}, {104, 125, 54}, {75, 100, 17}}},
    {&MVConstantesCouleurBonbon, {{255, 242, 249}, {242, 206, 224}, {251, 178, 215}, {251, 147, 200}, {241, 99, 171}, {222, 44, 133}, {204, 0, 102}}},
    {&MVConstantesCouleurMauve, {{255, 242, 255}, {239, 205, 239}, {222, 161, 223}, {213, 131, 214}, {190, 96, 191}, {161, 31, 164}, {133, 2, 135}}},
    {&MVConstantesCouleurBleuet, {{242, 246, 255}, {198, 213, 252}, {158, 184, 252}, {128, 163, 254}, {67, 119, 251}, {5, 75, 252}, {0, 59, 153}}},
    {&MVConstantesCouleurMandarine, {{255, 245, 237}, {252, 222, 200}, {251, 199, 161}, {254, 182, 128}, {253, 146, 67}, {238, 102, 2}, {204, 68, 0}}},
    {&MVConstantesCouleurPrairie, {{229, 255, 229}, {200, 239, 200}, {140, 216, 140}, {109, 208, 109}, {54, 168, 54}, {23, 115, 23}, {1, 89, 1}}},
    {&MVConstantesCouleurFraise, {{255, 242, 242}, {242, 218, 218}, {242, 170, 170}, {250, 153, 153}, {231, 85, 85}, {204, 37, 37}, {153, 8, 8}}},
    {&MVConstantesCouleurChamois, {{250, 251, 238}, {237, 238, 215}, {214, 215, 178}, {200, 202, 153}, {179, 181, 124}, {150, 152, 97}, {124, 126, 81}}},
    {&MVConstantesCouleurBanquise, {{229, 247, 255}, {182, 212, 226}, {163, 207, 227}, {122, 193, 226}, {79, 180, 227}, {37, 133, 177}, {2, 121, 176}}},
    {&MVConstantesCouleurAzur, {{230, 242, 255}, {194, 216, 243}, {161, 193, 230}, {115, 168, 230}, {63, 133, 212}, {32, 115, 211}, {0, 99, 212}}},
};

TColor Couleur(const Rvb& c) { return static_cast<TColor>(TUtilitairesCouleur::SetRGB(c.R, c.G, c.B)); }

}  // namespace

// The name is not looked at. Seven pure blacks count as empty, so a real set needs at least one
// other colour; `SetSkinJeuxCouleurs` relies on this to recognise the first set applied.
bool TJeuxCouleurs::EstVide() const {
  for (TColor c : DuPlusSombre())
    if (c != 0) return false;
  return true;
}

// For "Souris", 77 is 4D, 115 is 73 and so on up to 242, F2, giving
// "4D4D4D737373999999B3B3B3CCCCCCD9D9D9F2F2F2". Ambiguity comes from the missing padding: 1 then
// 23 reads "123", as does 12 then 3.
Chaine CleJeuxCouleurs(const TJeuxCouleurs& AJeu) {
  std::string cle;
  for (TColor c : AJeu.DuPlusSombre()) {
    char tampon[16];
    // A 32-bit value takes at most 8 hexadecimal digits and the terminator, so 16 characters are
    // enough.
    std::snprintf(tampon, sizeof tampon, "%X", static_cast<unsigned>(c));
    cle += tampon;
  }
  return plat::FromUtf8(cle);
}

TJeuxCouleurs JeuCouleursMV(int32_t AIndice) {
  // A position out of range gives a set with no name for which `EstVide` is true, not an error.
  if (AIndice < 0 || AIndice >= KNombreJeuxCouleurs) return {};
  const DefinitionJeu& d = KJeux[AIndice];
  // Positional initialisation: the order of the table's columns must match the order of the fields
  // in `TJeuxCouleurs`, lightest first.
  return {Couleur(d.Couleurs[0]), Couleur(d.Couleurs[1]), Couleur(d.Couleurs[2]), Couleur(d.Couleurs[3]),
          Couleur(d.Couleurs[4]), Couleur(d.Couleurs[5]), Couleur(d.Couleurs[6]), LoadResString(*d.Nom)};
}

TJeuxCouleurs JeuCouleursOlive() { return JeuCouleursMV(JCMV_OLIVE); }

// Returns a copy, so the result stays usable after the pointed set has changed or gone.
TJeuxCouleurs JeuPointeOuOlive(PtrJeuxCouleurs AJeu) { return AJeu ? *AJeu : JeuCouleursOlive(); }
