/*
 * Keeps the process's single application object and passes its loop's idle turns and exceptions to
 * the handlers set on it.
 */
#include "platform/app/Application.h"

#include <cstdio>
#include <stdexcept>

namespace plat {
namespace {
Application* g_instance = nullptr;
}

Application::Application(int argc, const char* const* argv) {
  if (g_instance) throw std::logic_error("an application object exists already");
  if (argc > 0 && argv) {
    exeName_ = FromUtf8(argv[0]);
    for (int i = 1; i < argc; ++i) parameters_.push_back(FromUtf8(argv[i]));
  }
  // Registered last, so a constructor that throws leaves no dangling instance.
  g_instance = this;
}

Application::~Application() {
  if (g_instance == this) g_instance = nullptr;
}

Application* Application::Instance() { return g_instance; }

void Application::SetOnIdle(std::function<void(bool& done)> idle) {
  onIdle_ = std::move(idle);
  // An empty function removes the loop's handler too, instead of leaving one that does nothing.
  if (onIdle_)
    loop_.SetIdleHandler([this](bool& done) {
      if (onIdle_) onIdle_(done);
    });
  else
    loop_.SetIdleHandler(nullptr);
}

void Application::HandleException(std::exception_ptr e, const void* sender) {
  if (onException_) {
    onException_(e, sender);
    return;
  }
  // Rethrowing is how the text inside an exception_ptr is reached.
  try {
    std::rethrow_exception(e);
  } catch (const std::exception& x) {
    std::fprintf(stderr, "%s\n", x.what());
  } catch (...) {
    // Whatever was thrown is reported.
    std::fprintf(stderr, "unknown exception\n");
  }
}

}  // namespace plat
