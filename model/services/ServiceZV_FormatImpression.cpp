#include "model/services/ServiceZV_FormatImpression.h"

ZV_DEFINIR_SERVICE(IServiceFormatImpression)
