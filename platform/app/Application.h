// The process's application object: the one object of the platform that
// owns the program's message loop.
//
// It owns the main thread's event loop and the command line, holds the
// title, the idle handler and the exception handler of the message loop,
// and answers whether the program was asked to terminate. There is at most
// one at a time; `Application::Instance()` answers it (or nil).
//
// Thread contract: REQUIRES the main thread, except `Terminate`, which any
// thread may call (it posts a quit to the loop).
#pragma once

#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/text/Text.h"

namespace plat {

class Application {
 public:
  Application(int argc = 0, const char* const* argv = nullptr);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  static Application* Instance();

  EventLoop& Loop() { return loop_; }

  // The program file's path (argv[0]) and its parameters (argv[1..]).
  const Chaine& ExeName() const { return exeName_; }
  const std::vector<Chaine>& Parameters() const { return parameters_; }
  void SetParameters(std::vector<Chaine> p) { parameters_ = std::move(p); }

  const Chaine& Title() const { return title_; }
  void SetTitle(Chaine t) { title_ = std::move(t); }

  // Called by the loop when nothing is waiting; `done` preset to true.
  void SetOnIdle(std::function<void(bool& done)> idle);
  bool HasOnIdle() const { return static_cast<bool>(onIdle_); }
  // Receives the exceptions of one message turn, with the sender given to
  // `HandleException`. Without one, the text goes to standard error.
  void SetOnException(std::function<void(std::exception_ptr, const void* sender)> h) { onException_ = std::move(h); }
  const std::function<void(std::exception_ptr, const void* sender)>& OnException() const { return onException_; }
  void HandleException(std::exception_ptr e, const void* sender);

  // Asks the loop to end (posts a quit); safe from any thread.
  void Terminate(int exitCode = 0) { loop_.PostQuit(exitCode); }
  bool Terminated() const { return loop_.Terminated(); }

  // One turn of the message loop (see EventLoop::HandleMessage).
  void HandleMessage() { loop_.HandleMessage(); }
  // True when a message is waiting: something posted, a due timer or a ready
  // descriptor of the main loop.
  bool MessageWaiting() { return loop_.HasPending(); }

  bool Running() const { return running_; }
  void SetRunning(bool r) { running_ = r; }
  bool Initialized() const { return initialized_; }
  void Initialize() { initialized_ = true; }

 private:
  EventLoop loop_;
  Chaine exeName_;
  std::vector<Chaine> parameters_;
  Chaine title_;
  std::function<void(bool&)> onIdle_;
  std::function<void(std::exception_ptr, const void*)> onException_;
  bool running_ = false;
  bool initialized_ = false;
};

}  // namespace plat
