/*
 * Describes the four stored article forms so that TypeInfo can give their layouts.
 */
#include "users/netbase/NetEnregistrementsUtilisateurs.h"

#include "foundation/object/TypeInfoDescribe.h"

ZV_TYPEINFO(TypeNetProfilServeur);
ZV_TYPEINFO(TypeNetUtilisateur);
ZV_TYPEINFO(TypeNetGroupeUtilisateurs);
ZV_TYPEINFO(TypeNetAffectationUtilisateur);
