/*
 * Fills a teacher's weekly-quota record from its stored bytes and describes the same bytes as SQL
 * columns. Reading is left to the base template, with the weekly values put back when an error is
 * set. The column list is built at compile time from a table of names and one setter instantiation
 * per week, so asking for the structure only returns the address of a constant.
 */
#include "nettables/NetTableZV_QuotitesProfesseur.h"

#include <array>
#include <utility>

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetQuotitesProfesseur);

constinit const TClasseAbstraite<> TNetQuotitesProfesseur::Classe{u"TNetQuotitesProfesseur", &TNetXiZV::Classe};

void TNetQuotitesProfesseur::DeserialiserArticle(const TypeNetQuotitesProfesseur& ANet, TypeQuotitesProfesseur& AX,
                                                 TRef<IErreur>& AErreur, T_NetCommande ACommande) {
  // Copied before the base call, because that call fills AX and the earlier values would be lost
  // by the time the error is known.
  const TypeValeursHebdomadaires avant = AX.Quotites;
  TNetXiZVType::DeserialiserArticle(ANet, AX, AErreur, ACommande);
  // The weekly values go with a teacher found.
  if (AErreur) AX.Quotites = avant;
}

namespace {
// "QUOTITES" followed by the week in decimal, for each week 1 to 52.
constexpr std::array<std::array<char16_t, 11>, 52> KNomsQuotites = [] {
  // Eleven units hold eight letters, two digits and a final zero; the zero comes from the
  // value-initialisation and ends the string_view later built from data().
  std::array<std::array<char16_t, 11>, 52> noms{};
  constexpr std::u16string_view prefixe = u"QUOTITES";
  for (size_t s = 1; s <= 52; ++s) {
    auto& n = noms[s - 1];
    size_t i = 0;
    for (char16_t c : prefixe) n[i++] = c;
    // Week 7 writes only 7; week 10 writes 10 / 10 = 1, then 10 % 10 = 0.
    if (s >= 10) n[i++] = static_cast<char16_t>(u'0' + s / 10);
    n[i++] = static_cast<char16_t>(u'0' + s % 10);
  }
  return noms;
}();

// The week is a template argument so that each instantiation is a plain function that c.Poser can
// take.
template <uint32_t ASemaine>
void PoserQuotite(TStructureChamp& AColonne, const void* ANetArticle) {
  TypeValeursHebdomadaires q;
  std::memcpy(static_cast<void*>(&q), &static_cast<const TypeNetQuotitesProfesseur*>(ANetArticle)->Quotites,
              sizeof q);
  AColonne.SetValeur(q.GetValeur(ASemaine));
}

template <size_t... I>
constexpr std::array<TColonneNetZV, 2 + sizeof...(I)> ColonnesQuotites(std::index_sequence<I...>) {
  auto semaine = [](std::u16string_view ANom, auto APoser) {
    TColonneNetZV c = ColonneNetCalculee(ANom, TypeColonneNetZV::Integer);
    c.Poser = APoser;
    return c;
  };
  return {ColonneNet<&TypeNetQuotitesProfesseur::Ident>(u"IDENT"),
          ColonneNet<&TypeNetQuotitesProfesseur::IdentProfesseur>(u"IDENTPROFESSEUR")
              .NonNulle()
              .Fk(u"FK_QUOTITESPROFESSEURRESS")
              .Unique(u"IX_ZTV_QUOTITESPROFESSEUR"),
          semaine(std::u16string_view(KNomsQuotites[I].data()), &PoserQuotite<I + 1>)...};
}
constexpr auto KColonnesQuotites = ColonnesQuotites(std::make_index_sequence<52>{});
}  // namespace

const TStructureNetZV* TNetQuotitesProfesseur::StructureNet() const {
  static constexpr TStructureNetZV KStructure{u"ZTV_QUOTITESPROFESSEUR", KColonnesQuotites};
  return &KStructure;
}
