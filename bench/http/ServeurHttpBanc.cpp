// The HTTP server of the web service alone, for the load script
// (http_vs_nginx.sh): every GET is answered a fixed body of 1 KiB with
// "Connection: close". Usage: zv_http_banc PORT. Stops on SIGTERM or SIGINT.
#include <csignal>
#include <cstdio>
#include <string>

#include "platform/loop/EventLoop.h"
#include "webservice/http/MvHttpSrv.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s PORT\n", argv[0]);
    return 2;
  }
  const std::string corps(1024, 'z');
  const std::string reponse = "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: " +
                              std::to_string(corps.size()) + "\r\nConnection: close\r\n\r\n" + corps;
  plat::EventLoop loop;
  loop.QuitOnSignals({SIGTERM, SIGINT});
  TMvHttpServer serveur(loop);
  serveur.Reglages().FPort = argv[1];
  serveur.Reglages().FAdresse = "127.0.0.1";
  serveur.Evenements().FSurGetDocument = [&reponse](TMvHttpConnection& c, TypeFlagHttp& flag) {
    flag = hgWillSendMySelf;
    c.FluxDocument() = reponse;
    c.SetKeepAlive(false);
    c.SendStream();
  };
  serveur.Start();
  return loop.Run();
}
