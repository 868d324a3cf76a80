// The payload records of the TCP link's orders, each declared once as a
// record (foundation/object/Enregistrement.h) whose fields are in their wire
// order; its writing, its reading and its size are derived from that
// declaration. Every integer is little-endian, a reserved run
// (`TypeReserve<N>`) is written as zeros and skipped on reading, short
// strings are written as their fixed-capacity storage (length, then the
// capacity's characters), a nested declared record field by field.
//
//   TypeEnteteRequete        19 bytes   header of CM_ENVOYER_REQUETE
//   TypeEnteteOrdreReseau   273 bytes   header of CM_ENVOYER_OrdreReseau
//   TypeEnteteReponseOrdre  262 bytes   header of CM_REPONDRE_OrdreReseau
//   TypeEnvoiIdentConnexion   8 bytes   CM_ENVOYER_IDENT_CONNEXION
//   TypeDemandeLogin          8 bytes   CM_DEMANDER_LOGIN
//   TypeEtatTraitementLong  403 bytes   CM_DEMANDER_TRAITEMENT_LONG, CM_TRAITEMENT_LONG_MODIFIE
//   TypeReponseOrdreUtil      5 bytes   CM_REPONDRE_ORDRE_UTIL
//   TypeInfoClient          101 bytes   CM_ENVOYER_INFO_CLIENT
//   TypeEnvoiVersion        272 bytes   CM_ENVOYER_INFOS_VERSION
//
// Reading checks the size before anything: a record is read only from at
// least its own size of bytes; a short string whose stored length exceeds
// its capacity raises `Exception`.
//
// Thread contract: plain value types and free functions.
#pragma once

#include <boost/describe/members.hpp>
#include <boost/describe/modifiers.hpp>
#include <boost/mp11/algorithm.hpp>

#include <cstdint>
#include <cstring>
#include <type_traits>
#include <vector>

#include "app/system/Version.h"
#include "foundation/object/Enregistrement.h"
#include "foundation/text/Type_ChaineCourte.h"
#include "net/transport/InfosEchange.h"
#include "net/transport/TypesConnexion.h"

// N reserved bytes of a wire record. Not an aggregate, so that a record's
// positional initialisation cannot fall into it.
template <size_t N>
struct TypeReserve {
  constexpr TypeReserve() = default;
};

template <class T>
struct EstReserve : std::false_type {};
template <size_t N>
struct EstReserve<TypeReserve<N>> : std::true_type {};

// AFaire(value) for each value of a wire record in its declared order: a
// reserved run as one value, a nested declared record field by field.
template <class T, class F>
void PourChaqueValeurFil(T& AValeur, F& AFaire) {
  using TS = std::remove_cv_t<T>;
  if constexpr (!EstReserve<TS>::value && boost::describe::has_describe_members<TS>::value)
    boost::mp11::mp_for_each<boost::describe::describe_members<TS, boost::describe::mod_public>>(
        [&](auto d) { PourChaqueValeurFil(AValeur.*d.pointer, AFaire); });
  else
    AFaire(AValeur);
}

// Appends the fields of a record.
class TEcrivainEnregistrement {
 public:
  explicit TEcrivainEnregistrement(std::vector<uint8_t>& ASortie) : F(ASortie) {}
  template <class T>
  void operator()(const T& AValeur) {
    static_assert(std::is_trivially_copyable_v<T>);
    Brut(&AValeur, sizeof AValeur);
  }
  template <size_t N>
  void operator()(const TypeReserve<N>&) {
    Zeros(N);
  }

 private:
  // Out of line: inlined into every record writer, the appends make GCC 12
  // report bounds it cannot see through (-Warray-bounds at -O3).
  void Brut(const void* p, size_t n);
  void Zeros(size_t n);
  std::vector<uint8_t>& F;
};

// Reads the fields of a record from bytes whose size the caller checked.
class TLecteurEnregistrement {
 public:
  explicit TLecteurEnregistrement(const uint8_t* AOctets) : F(AOctets) {}
  template <class T>
  void operator()(T& AValeur) {
    static_assert(std::is_trivially_copyable_v<T>);
    std::memcpy(&AValeur, F, sizeof AValeur);
    F += sizeof AValeur;
    Verifier(AValeur);
  }
  // Any non-zero byte is true.
  void operator()(bool& AValeur) { AValeur = *F++ != 0; }
  template <size_t N>
  void operator()(TypeReserve<N>&) {
    F += N;
  }

 private:
  template <class T>
  static void Verifier(const T& AValeur) {
    if constexpr (requires { AValeur.EnChaine(); }) (void)AValeur.EnChaine();  // raises for a bad length
  }
  const uint8_t* F;
};

struct TCompteurTaille {
  size_t Taille = 0;
  template <class T>
  void operator()(const T&) {
    Taille += sizeof(T);
  }
  template <size_t N>
  void operator()(const TypeReserve<N>&) {
    Taille += N;
  }
};

// The size a record takes on the wire.
template <class T>
size_t TailleDe() {
  T r{};
  TCompteurTaille c;
  PourChaqueValeurFil(r, c);
  return c.Taille;
}

template <class T>
std::vector<uint8_t> EcrireEnregistrement(const T& ARecord) {
  std::vector<uint8_t> r;
  TEcrivainEnregistrement e(r);
  PourChaqueValeurFil(ARecord, e);
  return r;
}

// False, reading nothing, when fewer than the record's size of bytes are
// given.
template <class T>
bool LireEnregistrement(const uint8_t* AOctets, size_t ATaille, T& ARecord) {
  if (ATaille < TailleDe<T>()) return false;
  TLecteurEnregistrement l(AOctets);
  PourChaqueValeurFil(ARecord, l);
  return true;
}

struct TypeEnteteRequete {
  TypeReserve<2> Reserve{};
  uint32_t NumeroRequete = 0;
  TypeInfosEchange InfosEchange;
  uint32_t ParametreSimple = 0;
  uint32_t TailleBuffer = 0;
};
ZV_ENREGISTREMENT(TypeEnteteRequete, (Reserve), (NumeroRequete), (InfosEchange), (ParametreSimple), (TailleBuffer))

struct TypeEnteteOrdreReseau {
  TypeReserve<2> Reserve{};
  TypeInfosEchange InfosEchange;
  TypeChaineCourte128 NomOrdre;
  int32_t AutorisationsSpeciales = 0;
  uint32_t TailleBuffer = 0;
};
ZV_ENREGISTREMENT(TypeEnteteOrdreReseau, (Reserve), (InfosEchange), (NomOrdre), (AutorisationsSpeciales),
                  (TailleBuffer))

struct TypeEnteteReponseOrdre {
  TypeChaineCourte128 NomOrdre;
  uint32_t TailleBuffer = 0;
};
ZV_ENREGISTREMENT(TypeEnteteReponseOrdre, (NomOrdre), (TailleBuffer))

struct TypeEnvoiIdentConnexion {
  int32_t IdentLocal = 0;
  int32_t Ident = 0;
};
ZV_ENREGISTREMENT(TypeEnvoiIdentConnexion, (IdentLocal), (Ident))

struct TypeDemandeLogin {
  uint32_t IdentProfilServeur = 0;
  TypeStatutConnection Statut = AutoriseModif;
  TypeReserve<3> Reserve{};
};
ZV_ENREGISTREMENT(TypeDemandeLogin, (IdentProfilServeur), (Statut), (Reserve))

struct TypeEtatTraitementLong {
  bool Active = false;
  TypeChaineCourte200 InfosDemandeur;
};
ZV_ENREGISTREMENT(TypeEtatTraitementLong, (Active), (InfosDemandeur))

struct TypeReponseOrdreUtil {
  bool Resultat = false;
  uint32_t Ident = 0;
};
ZV_ENREGISTREMENT(TypeReponseOrdreUtil, (Resultat), (Ident))

struct TypeInfoClient {
  TypeChaineCourteAnsi_<100> Texte;
};
ZV_ENREGISTREMENT(TypeInfoClient, (Texte))

// The version's fields in their declared order.
struct TypeEnvoiVersion {
  TypeVersion Version;
};
ZV_ENREGISTREMENT(TypeEnvoiVersion, (Version))

// An envelope: its header and the buffer that follows it. Reading takes the
// buffer only when its announced size fits in what follows the header.
template <class TEntete>
bool LireEnveloppe(const uint8_t* AOctets, size_t ATaille, TEntete& AEntete, const uint8_t*& ABuffer) {
  if (!LireEnregistrement(AOctets, ATaille, AEntete)) return false;
  const size_t entete = TailleDe<TEntete>();
  if (AEntete.TailleBuffer > ATaille - entete) return false;
  ABuffer = AOctets + entete;
  return true;
}

template <class TEntete>
std::vector<uint8_t> EcrireEnveloppe(TEntete AEntete, const void* ABuffer, size_t ATaille) {
  AEntete.TailleBuffer = static_cast<uint32_t>(ATaille);
  std::vector<uint8_t> r = EcrireEnregistrement(AEntete);
  if (ATaille) r.insert(r.end(), static_cast<const uint8_t*>(ABuffer), static_cast<const uint8_t*>(ABuffer) + ATaille);
  return r;
}
