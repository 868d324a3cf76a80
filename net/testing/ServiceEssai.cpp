#include "net/testing/ServiceEssai.h"

constinit const TClasseDe<TErreurNonAdmise> TErreurNonAdmise::Classe{u"TErreurNonAdmise", &TErreur::Classe};

ZV_DEFINIR_SERVICE(ITestService)
