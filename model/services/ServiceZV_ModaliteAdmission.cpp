#include "model/services/ServiceZV_ModaliteAdmission.h"

ZV_DEFINIR_SERVICE(IServiceModaliteAdmission)
