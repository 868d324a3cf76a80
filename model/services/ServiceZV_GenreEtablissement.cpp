#include "model/services/ServiceZV_GenreEtablissement.h"

ZV_DEFINIR_SERVICE(IServiceGenreEtablissement)
