// The brake on password guessing of the web service.
//
// Refused credentials are counted per (client address, login) and per
// client address whatever the login. Once `EchecsParLogin` failures of one
// login from one address came within `Fenetre` seconds (or `EchecsParAdresse`
// failures of any logins from one address), that brake is engaged: every
// request of that login from that address (of any login, for the wider
// one) is answered only after a delay, `DelaiInitial` milliseconds, doubled
// at each further failure up to `DelaiMax`. A brake never refuses: the right
// credentials are still accepted once the delay is over, and the other
// logins of the address are not slowed by a login's brake. A brake lapses
// `Fenetre` seconds after the last failure it saw.
//
// The brake answers delays only; the caller waits on its event loop (a
// timer), never holding a thread. The clock is given (tests move it).
//
// Memory: at most `KEntreesMax` counters of each kind; past it the lapsed
// ones are forgotten, then the one whose last failure is the oldest.
//
// Thread contract: the loop's owner thread only.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

struct TypeReglagesFreinSvcW {
  int32_t EchecsParLogin = 10;
  int32_t EchecsParAdresse = 100;
  int32_t Fenetre = 60;          // seconds
  int32_t DelaiInitial = 1000;   // milliseconds
  int32_t DelaiMax = 30000;      // milliseconds
};

// The brakes a failure engaged (each has its one journal line).
struct TypeFreinsEngagesSvcW {
  bool Login = false;
  bool Adresse = false;
};

class TFreinEssaisSvcW {
 public:
  using THorloge = std::function<std::chrono::steady_clock::time_point()>;
  static constexpr std::size_t KEntreesMax = 4096;

  TFreinEssaisSvcW();

  TypeReglagesFreinSvcW& Reglages() { return FReglages; }
  void SetHorloge(THorloge AHorloge) { FHorloge = std::move(AHorloge); }

  // Nothing is counted: no request needs a look-up (nor its login decoded).
  bool Vide() const { return FParLogin.empty() && FParAdresse.empty(); }
  // The delay before a request of that login from that address is answered
  // (0: at once): the longer of its two brakes.
  std::chrono::milliseconds Delai(const std::string& AAdresse, std::string_view ALogin);
  // Counts a refused credential; answers the brakes it engaged.
  TypeFreinsEngagesSvcW CompterEchec(const std::string& AAdresse, std::string_view ALogin);

 private:
  struct TCompteur {
    std::chrono::steady_clock::time_point DebutFenetre, DernierEchec;
    int32_t Echecs = 0;
    bool Engage = false;
    int32_t Excedent = 0;  // failures since it engaged
  };
  using TTable = std::map<std::string, TCompteur, std::less<>>;

  bool Echu(const TCompteur& ACompteur, std::chrono::steady_clock::time_point AMaintenant) const;
  std::chrono::milliseconds DelaiDe(const TTable& ATable, std::string_view AClef,
                                    std::chrono::steady_clock::time_point AMaintenant) const;
  // True when this failure engaged it.
  bool Compter(TTable& ATable, std::string AClef, int32_t AMax, std::chrono::steady_clock::time_point AMaintenant);
  static std::string ClefLogin(std::string_view AAdresse, std::string_view ALogin);

  TypeReglagesFreinSvcW FReglages;
  THorloge FHorloge;
  TTable FParLogin, FParAdresse;
};

// The login of HTTP Basic credentials ("Basic " and the Base64 of
// "login:password"): the text before the first ":", never the password;
// empty when the header is not of that form.
std::string LoginDesIdentifiantsHttp(std::string_view AAutorisation);
