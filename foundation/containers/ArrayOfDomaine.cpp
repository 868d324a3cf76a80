/*
 * Splits a week set into runs and fills the gaps between stored runs, leaving the set arithmetic
 * to TMethodesDomaine and storage to the base array.
 */
#include "foundation/containers/ArrayOfDomaine.h"

#include "foundation/calendar/TableauDomaine.h"

constinit const TClasseArrayDe<TArrayOfDomaine> TArrayOfDomaine::Classe{u"TArrayOfDomaine", &TCustomArray::Classe};

void TArrayOfDomaine::DecouperDomaineEnTableauDomaines(const TypeDomaine& ADomaine) {
  for (const TypeDomaine& run : TMethodesDomaine::DecouperDomaineEnIntervalles(ADomaine)) AjouterElement(run);
}

void TArrayOfDomaine::AjouterIntervallesVidesAuTableauDomaines(const TypeDomaine& ADomaineActif) {
  const TDomaineDynArray elements(Elements().begin(), Elements().end());
  const TDomaineDynArray complet = TMethodesDomaine::IntercalerIntervallesVides(elements, ADomaineActif);
  // Interleaving only adds elements, so an equal count means no gap was found.
  if (complet.size() == elements.size()) return;
  // The content is replaced in the interleaved order; the array keeps its
  // own settings.
  Vider();
  // Inserting at the end keeps the interleaved order, where AjouterElement could place elements by
  // comparison.
  for (const TypeDomaine& d : complet) InsererA(d, GetNombreElements());
}
