// Feeds an arbitrary byte stream to one HTTP connection, in pieces, with
// handlers that answer at once, later or never, accept bodies or refuse
// them. The first byte chooses the size of the pieces, the second the
// handlers' behaviour. Every request a handler sees must be well formed
// (a normalised version, a header section within the cap, a Content-Length
// in range), the bytes queued must stay bounded, and nothing may crash,
// read out of bounds or leak.
#include <cstdlib>
#include <string_view>

#include "webservice/http/MvHttpConnection.h"

namespace {

void Verifier(bool condition) {
  if (!condition) std::abort();
}

void VerifierRequete(const TMvHttpConnection& c, const TypeReglagesHttp& reglages) {
  const TypeRequeteHttp& r = c.Requete();
  Verifier(r.FVersion.size() == 8 && r.FVersion.starts_with("HTTP/") && r.FVersion[6] == '.');
  Verifier(c.LenTotalHeaderRecept() <= reglages.FTailleMaxEnTete);
  Verifier(r.FLongueurContenu >= 0 && r.FLongueurContenu <= 0x7FFFFFFF);
  Verifier(!r.FHorsDossier);
}

void Repondre(TMvHttpConnection& c) {
  c.FluxDocument() = c.Requete().FVersion + " 200 OK\r\nContent-Length: 2\r\n\r\nok";
  c.SendStream();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const std::size_t morceau = data[0] % 64 + 1;
  const unsigned mode = data[1];
  std::string_view reste(reinterpret_cast<const char*>(data) + 2, size - 2);

  TypeReglagesHttp reglages;
  reglages.FDossierDocuments = "/nonexistent/www";
  reglages.FTailleMaxEnTete = 512;  // small caps, so that short inputs reach them
  reglages.FTailleMaxRetenue = 256;
  reglages.FMaxRequetes = 1 + mode % 7;
  TypeEvenementsHttp evenements;
  TMvHttpConnection connexion;
  bool enAttente = false;
  evenements.FSurGetDocument = [&](TMvHttpConnection& c, TypeFlagHttp& flag) {
    VerifierRequete(c, reglages);
    flag = (mode & 8) ? hgWillSendMySelf : hg404;
    if (mode & 16) {
      Repondre(c);
    } else {
      enAttente = flag == hgWillSendMySelf;
    }
  };
  evenements.FSurPostDocument = [&](TMvHttpConnection& c, TypeFlagHttp& flag) {
    VerifierRequete(c, reglages);
    flag = (mode & 32) ? hgAcceptData : hgWillSendMySelf;
    if (!(mode & 32)) Repondre(c);
  };
  evenements.FSurDonneesPostees = [&](TMvHttpConnection& c) {
    if (mode & 64) c.RecevoirChaine();
    if (c.EtatAnalyse() == 0) Repondre(c);
  };
  connexion.Attacher(reglages, evenements, nullptr);

  while (!reste.empty()) {
    const std::string_view piece = reste.substr(0, morceau);
    reste.remove_prefix(piece.size());
    if (connexion.PeutRecevoir()) connexion.TraiterOctetsRecus(piece);
    if (enAttente && (mode & 4)) {
      enAttente = false;
      Repondre(connexion);
    }
    Verifier(connexion.SortieAEnvoyer().size() <= 4 * 1024);
    if (!(mode & 128)) connexion.RetirerSortie(connexion.SortieAEnvoyer().size());
    if (connexion.AnalyseEnSuspens()) connexion.ReprendreAnalyse();
  }
  return 0;
}
