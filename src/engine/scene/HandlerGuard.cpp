/*
 * Puts component type, handler name, object name and error text into one log line.
 */
#include "engine/scene/HandlerGuard.h"

#include "engine/log/Debug.h"
#include "engine/scene/Component.h"

#include <string>

void ReportHandlerError(const Component& c, const char* handler, const char* what) {
    Debug::LogError(std::string("Exception in ") + c.TypeName() + "." + handler + " on '" + c.name() + "': " + what);
}
