/*
 * Gives access to the application instance as a TApplicationCommuneMorvane, through
 * InstanceApplicationDe.
 */
#include "app/startup/ApplicationCommuneMorvane.h"

TApplicationCommuneMorvane& ApplicationCommuneMorvane() { return InstanceApplicationDe<TApplicationCommuneMorvane>(); }
