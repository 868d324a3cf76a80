#include "model/parametres/SupNomFichierComplet.h"

#include <algorithm>

#include "app/runtime/JournalEvenements.h"

namespace {

// The position just after the last separator ("\" or "/"); 0 when none.
size_t DebutNom(const Chaine& ANom) {
  const size_t p = ANom.find_last_of(u"\\/");
  return p == Chaine::npos ? 0 : p + 1;
}

}  // namespace

Chaine TNomFichierComplet::Extension() const {
  const size_t debut = DebutNom(FNomComplet), point = FNomComplet.rfind(u'.');
  return point == Chaine::npos || point < debut ? Chaine() : FNomComplet.substr(point);
}

Chaine TNomFichierComplet::Repertoire() const {
  const size_t debut = DebutNom(FNomComplet);
  return debut == 0 ? Chaine() : FNomComplet.substr(0, debut - 1);
}

Chaine TNomFichierComplet::CheminDisque() const {
  Chaine chemin = FNomComplet;
  std::replace(chemin.begin(), chemin.end(), u'\\', u'/');
  return chemin;
}

Chaine TNomFichierCompletHTML::FichierCompletParDefaut(const Chaine& ANomBaseComplet) {
  Chaine nom = ANomBaseComplet.substr(DebutNom(ANomBaseComplet));
  const size_t point = nom.rfind(u'.');
  if (point != Chaine::npos) nom.resize(point);
  while (!nom.empty() && nom.back() <= u' ') nom.pop_back();
  return RepertoireApplication() + u"Dossier_HTML\\" + nom + u"\\index.htm";
}
