#include "model/services/ServiceZV_DocumentJoint.h"

ZV_DEFINIR_SERVICE(IServiceDocumentJoint)
ZV_DEFINIR_SERVICE(IServiceDocumentJointServeur)
