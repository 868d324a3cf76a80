#include "screens/EcrClientNouveau.h"

TEcranClientNouveau* EcranClientNouveau = nullptr;
