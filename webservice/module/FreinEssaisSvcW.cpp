/*
 * Counts refused credentials in two maps, one keyed by address and login, the other by address
 * alone, and turns the counts into a delay for the next request. Each failure goes through both
 * maps: a counter first gathers failures inside a window, then engages, and from there further
 * failures only lengthen its delay. Reading a delay changes no counter; a lapsed one yields zero
 * until a later failure resets or evicts it.
 */
#include "webservice/module/FreinEssaisSvcW.h"

#include <algorithm>

#include "platform/crypto/Crypto.h"

namespace {

bool EgalSansCasseAscii(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           auto bas = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
           return bas(x) == bas(y);
         });
}

std::string_view SansBlancs(std::string_view t) {
  while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
  while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
  return t;
}

// A login longer than any the user base holds is counted by its start.
constexpr std::size_t KLoginMax = 64;

}  // namespace

std::string LoginDesIdentifiantsHttp(std::string_view AAutorisation) {
  const std::string_view t = SansBlancs(AAutorisation);
  const std::size_t blanc = t.find(' ');
  if (blanc == std::string_view::npos || !EgalSansCasseAscii(t.substr(0, blanc), "Basic")) return {};
  std::string clair;
  if (!plat::Base64Decode(SansBlancs(t.substr(blanc + 1)), clair)) return {};
  // find gives npos when there is no colon, and the minimum then falls on the text's size or the
  // limit: "a:b:c" gives "a", a short text without a colon is taken whole, and 100 letters before
  // the colon are cut to 64.
  std::string login = clair.substr(0, std::min({clair.find(':'), clair.size(), KLoginMax}));
  // The password leaves no copy behind.
  std::fill(clair.begin(), clair.end(), '\0');
  return login;
}

TFreinEssaisSvcW::TFreinEssaisSvcW() : FHorloge([] { return std::chrono::steady_clock::now(); }) {}

std::string TFreinEssaisSvcW::ClefLogin(std::string_view AAdresse, std::string_view ALogin) {
  // An address holds no NUL: the two parts cannot be confused.
  std::string clef;
  clef.reserve(AAdresse.size() + 1 + ALogin.size());
  clef.append(AAdresse).append(1, '\0').append(ALogin);
  return clef;
}

bool TFreinEssaisSvcW::Echu(const TCompteur& ACompteur, std::chrono::steady_clock::time_point AMaintenant) const {
  // A negative window counts as 0. The comparison is strict: with 60 seconds, a counter is still
  // live exactly 60 seconds after its last failure.
  return AMaintenant - ACompteur.DernierEchec > std::chrono::seconds(std::max<int32_t>(FReglages.Fenetre, 0));
}

std::chrono::milliseconds TFreinEssaisSvcW::DelaiDe(const TTable& ATable, std::string_view AClef,
                                                   std::chrono::steady_clock::time_point AMaintenant) const {
  const auto it = ATable.find(AClef);
  if (it == ATable.end() || !it->second.Engage || Echu(it->second, AMaintenant)) return std::chrono::milliseconds(0);
  const int64_t maximum = std::max<int32_t>(FReglages.DelaiMax, 0);
  int64_t delai = std::max<int32_t>(FReglages.DelaiInitial, 0);
  // The loop stops as soon as the maximum is reached, so a large Excedent cannot overflow the
  // delay. With 1000 and 30000, an Excedent of 5 goes 2000, 4000, 8000, 16000, 32000 and is then
  // capped to 30000.
  for (int32_t i = 0; i < it->second.Excedent && delai > 0 && delai < maximum; ++i) delai *= 2;
  return std::chrono::milliseconds(std::min(delai, maximum));
}

std::chrono::milliseconds TFreinEssaisSvcW::Delai(const std::string& AAdresse, std::string_view ALogin) {
  const auto maintenant = FHorloge();
  return std::max(DelaiDe(FParLogin, ClefLogin(AAdresse, ALogin), maintenant), DelaiDe(FParAdresse, AAdresse, maintenant));
}

bool TFreinEssaisSvcW::Compter(TTable& ATable, std::string AClef, int32_t AMax,
                               std::chrono::steady_clock::time_point AMaintenant) {
  if (AMax <= 0) return false;
  auto it = ATable.find(AClef);
  if (it == ATable.end()) {
    // Many addresses or logins cannot grow the table for good: the lapsed
    // counters go first, then the one whose last failure is the oldest.
    if (ATable.size() >= KEntreesMax) {
      std::erase_if(ATable, [&](const auto& e) { return Echu(e.second, AMaintenant); });
      if (ATable.size() >= KEntreesMax)
        ATable.erase(std::min_element(ATable.begin(), ATable.end(), [](const auto& a, const auto& b) {
          return a.second.DernierEchec < b.second.DernierEchec;
        }));
    }
    it = ATable.emplace(std::move(AClef), TCompteur{}).first;
  }
  TCompteur& c = it->second;
  // Must come before the branch below, which would otherwise refresh DernierEchec and keep the old
  // brake alive.
  if (c.Engage && Echu(c, AMaintenant)) c = TCompteur{};  // the brake lapsed
  if (c.Engage) {
    ++c.Excedent;
    c.DernierEchec = AMaintenant;
    return false;
  }
  // The window is fixed at its first failure and does not slide: with a threshold of 10, the tenth
  // failure engages the brake only if it falls within Fenetre seconds of the first.
  if (c.Echecs == 0 || AMaintenant - c.DebutFenetre > std::chrono::seconds(std::max<int32_t>(FReglages.Fenetre, 0))) {
    c.DebutFenetre = AMaintenant;
    c.Echecs = 0;
  }
  ++c.Echecs;
  c.DernierEchec = AMaintenant;
  if (c.Echecs < AMax) return false;
  c.Engage = true;
  c.Excedent = 0;
  return true;
}

TypeFreinsEngagesSvcW TFreinEssaisSvcW::CompterEchec(const std::string& AAdresse, std::string_view ALogin) {
  const auto maintenant = FHorloge();
  return {Compter(FParLogin, ClefLogin(AAdresse, ALogin), FReglages.EchecsParLogin, maintenant),
          Compter(FParAdresse, AAdresse, FReglages.EchecsParAdresse, maintenant)};
}
