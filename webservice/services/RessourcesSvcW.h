// The documents of the web service carried inside the program: the files of
// resources/webservice/ (home page, manual, simplified form, debug frame),
// embedded at build time, each named by its file name ("SvcWManuel.html").
#pragma once

#include <span>

#include "app/translation/RessourcesIntegrees.h"

std::span<const TRessourceIntegree> RessourcesSvcW();
