/*
 * Builds the message of each socket exception from its arguments and keeps those in public fields,
 * so a handler can read the port or the code without parsing text.
 */
#include "net/client/ExceptionsReseau.h"

#include "platform/text/Format.h"

EConversionPortImpossible::EConversionPortImpossible(const Chaine& APort)
    : EExceptionReseau(plat::Format(u"Impossible d'activer l'application sur le port '%s'. Vérifier votre configuration "
                                    u"réseau ou essayer avec le n° de port correspondant.",
                                    {APort})),
      FPort(APort) {}

EActivationImpossible::EActivationImpossible(const Chaine& APort)
    : EExceptionReseau(plat::Format(u"Impossible d'activer l'application sur le port '%s'. Vérifier qu'il n'est pas "
                                    u"déjà utilisé par une autre application.",
                                    {APort})),
      FPort(APort) {}

EErreurReseau::EErreurReseau(int32_t ACodeErreur, const Chaine& AAdrDistant)
    : EExceptionReseau(plat::Format(u"Une erreur réseau est survenue (\"%s\" sur le socket \"%s\").",
                                    {plat::Format(u"(%d)", {ACodeErreur}), AAdrDistant})),
      FCodeErreur(ACodeErreur),
      FAdrDistant(AAdrDistant) {}
