// The course models on the network (row 37 of the product net base, in the
// single file from 8.0.5.0 on).
//
// Stored article, field by field: Ident, Nom, IdentProprietaireModele (the
// owner's user copy, 0 for none), CoursMobile, Fractionnement (one byte),
// IdentTypologie and IdentPonderation (both required), IdentSite (0 for
// none), Effectif, Memo, ProtectionCours (one byte),
// AccesLimiteUtilProfil.
//
// Hooks: the client keeps, per model, whether the connected user sees it.
// A model deleted by the server loses that entry first, while it still
// exists; a model created while the base is loaded gets its entry computed.
//
// Thread contract: as the base's.
#pragma once

#include "model/tables/TableZV_ModeleCours.h"
#include "nettables/NetXiZV.h"

struct TypeNetModeleCours {
  uint32_t Ident;
  ChaineCompacte Nom;
  uint32_t IdentProprietaireModele;
  bool CoursMobile;
  TypeGenreFractionnement Fractionnement;
  uint32_t IdentTypologie;
  uint32_t IdentPonderation;
  uint32_t IdentSite;
  uint32_t Effectif;
  ChaineCompacte Memo;
  TypeProtectionAcces ProtectionCours;
  bool AccesLimiteUtilProfil;
};
ZV_ENREGISTREMENT(TypeNetModeleCours, (Ident, EstIdent()), (Nom),
                  (IdentProprietaireModele, ReferenceOptionnelle(u"TXiCopieUtilisateur", "ProprietaireModele")),
                  (CoursMobile), (Fractionnement),
                  (IdentTypologie, ReferenceStricte(u"TXiTypologieCours", "NumeroTypologie")),
                  (IdentPonderation, ReferenceStricte(u"TXiPonderation", "NumeroPonderation")),
                  (IdentSite, ReferenceOptionnelle(u"TXiSite", "NumeroSite")), (Effectif), (Memo), (ProtectionCours),
                  (AccesLimiteUtilProfil))
// Its enumerations are one byte each.
template <>
inline constexpr bool EnumeresSurUnOctetZV<TypeNetModeleCours> = true;

class TNetModeleCours : public TNetXiZVType<TypeModeleCours, TypeNetModeleCours> {
  ZV_CLASSE_SERIALISABLE(TClasseAbstraite<>)
 public:
  ZV_STRUCTURE_NET_DECLAREE
  using TNetXiZVType::TNetXiZVType;
  // On a deletion, the model's visibility entry removed, then the
  // subscribers told.
  void FaireAvantNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero, void* AContenu) override;
  // The subscribers told, then, on a creation in a loaded base, the model's
  // visibility computed.
  void FaireApresNetModificationArticle(T_NetCommande ACommande, uint32_t ANumero) override;
};
