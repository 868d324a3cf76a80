// The order numbers of the client/server protocol: the family in the high
// 16 bits, a request ending in 1 and its answer in 2 where both exist.
#pragma once

#include <cstdint>

// Never reaches a handler, even if registered: DistribuerOrdre drops it before looking it up. A
// frame that LireTrame sets aside also comes out with this number.
inline constexpr uint32_t CM_ORDRE_NUL = 0x000000;
inline constexpr uint32_t CM_DEMANDER_PRESENCE = 0x000001;
inline constexpr uint32_t CM_SIGNALER_PRESENCE = 0x000002;
// Registered with bounds 0 and 0, so a request carrying even one byte is dropped.
inline constexpr uint32_t CM_DEMANDER_HOST = 0x000003;
// Does not follow the 1 and 2 endings: the pair is 3 and 6.
inline constexpr uint32_t CM_ENVOYER_HOST = 0x000006;
inline constexpr uint32_t CM_ENVOYER_MESSAGE = 0x000012;
// Family 1: 0x010006 >> 16 is 1, and the low half is 6.
inline constexpr uint32_t CM_ENVOYER_INFO_CLIENT = 0x010006;
// The answer is 3 here, 2 being the cancellation, so an answer's number cannot be computed as the
// request's plus one.
inline constexpr uint32_t CM_DEMANDER_LOGIN = 0x040001;
inline constexpr uint32_t CM_ANNULER_LOGIN = 0x040002;
inline constexpr uint32_t CM_REPONDRE_LOGIN = 0x040003;
// Still family 4: the 0x01 in the third and fourth hexadecimal digits from the right belongs to
// the low half.
inline constexpr uint32_t CM_DEMANDER_IDENTIFICATION = 0x040101;
inline constexpr uint32_t CM_REPONDRE_IDENTIFICATION = 0x040102;
inline constexpr uint32_t CM_DEMANDER_AUTHENTIFICATION = 0x040103;
inline constexpr uint32_t CM_REPONDRE_AUTHENTIFICATION = 0x040104;
inline constexpr uint32_t CM_DEMANDER_STREAM = 0x050001;
inline constexpr uint32_t CM_STREAM_PRET = 0x050002;
inline constexpr uint32_t CM_STREAM_REFUSE = 0x050003;
inline constexpr uint32_t CM_DEMANDER_STREAM_SUIVANT = 0x050004;
inline constexpr uint32_t CM_ENVOYER_STREAM = 0x050005;
inline constexpr uint32_t CM_STREAM_BIEN_RECU = 0x050006;
inline constexpr uint32_t CM_DEMANDER_MODE_EXCLUSIF = 0x060001;
inline constexpr uint32_t CM_REPONDRE_DEM_MODE_EXCLUSIF = 0x060002;
inline constexpr uint32_t CM_LIBERER_MODE_EXCLUSIF = 0x060003;
inline constexpr uint32_t CM_REPONDRE_LIB_MODE_EXCLUSIF = 0x060004;
inline constexpr uint32_t CM_MODE_EXCLUSIF_MODIFIE = 0x060005;
inline constexpr uint32_t CM_VERROU_MODE_EXCLUSIF_MODIFIE = 0x060011;
// Its payload opens with the 19-byte TypeEnteteRequete, whose request number is distinct from this
// order number.
inline constexpr uint32_t CM_ENVOYER_REQUETE = 0x070001;
inline constexpr uint32_t CM_REPONDRE_REQUETE = 0x070002;
// Carries the order's name as text in its header, so one number serves many named orders.
inline constexpr uint32_t CM_ENVOYER_OrdreReseau = 0x070003;
inline constexpr uint32_t CM_REPONDRE_OrdreReseau = 0x070004;
inline constexpr uint32_t CM_DEBUT_REQUETE = 0x070010;
inline constexpr uint32_t CM_FIN_REQUETE = 0x070011;
inline constexpr uint32_t CM_SAUVER_STREAM = 0x080001;
inline constexpr uint32_t CM_ENVOYER_ORDRE_MODIF = 0x090001;
inline constexpr uint32_t CM_ENVOYER_ORDRES_MODIFS = 0x090002;
inline constexpr uint32_t CM_REPONDRE_ORDRE_UTIL = 0x090004;
// Accepted with exactly 16 bytes of payload.
inline constexpr uint32_t CM_DECONNEXION = 0x0A0001;
inline constexpr uint32_t CM_RECONNEXION = 0x0A0002;
// Shares the TypeEtatTraitementLong record with CM_TRAITEMENT_LONG_MODIFIE; a change to that
// record affects both.
inline constexpr uint32_t CM_DEMANDER_TRAITEMENT_LONG = 0x0C0001;
inline constexpr uint32_t CM_REPONDRE_TRAITEMENT_LONG = 0x0C0002;
inline constexpr uint32_t CM_TRAITEMENT_LONG_MODIFIE = 0x0C0003;
inline constexpr uint32_t CM_DEMANDER_INFOS_VERSION = 0x100001;
inline constexpr uint32_t CM_ENVOYER_INFOS_VERSION = 0x100002;
inline constexpr uint32_t CM_DEMANDER_IDENT_CONNEXION = 0x110001;
inline constexpr uint32_t CM_ENVOYER_IDENT_CONNEXION = 0x110002;
inline constexpr uint32_t CM_REPONSE_HTTP_VIDE = 0x120002;
