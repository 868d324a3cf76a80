/*
 * Checks a font's number or decodes the logo before the block is touched.
 */
#include "services/ImplServiceZV_ParametresEtablissementEntete.h"

void TServiceParametresEtablissementEntete::ModifierPolice(uint32_t AIndex, Chaine APolice) {
  VerifierNumeroParametre(AIndex, KNombrePolicesEntete);
  Bloc()->SetPolice(AIndex, APolice);
}

void TServiceParametresEtablissementEntete::ModifierBitmapLogo(const TFluxFichierServiceZV& ABitmapLogo) {
  plat::Bitmap image;
  Chaine erreur;
  // The tests run in this order so that an absent or empty stream is never decoded and leaves the
  // picture empty.
  if (ABitmapLogo && ABitmapLogo->GetSize() > 0 && !TParametresEtablissementEntete::LireLogo(*ABitmapLogo, image, erreur))
    DeclencherResultat<TResultatBaseContexteIncorrect>();
  Bloc()->SetBitmapLogo(image);
}
