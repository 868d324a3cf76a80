#include "webservice/services/SupSvcWTDOptions.h"

#include "webservice/services/SujetsSvcW.h"
