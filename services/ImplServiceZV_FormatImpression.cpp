/*
 * Keeps each print format's article in step with the external file that holds its content. The
 * operations that change something run in a transaction and pass through the external-file service
 * found in the proxy list, whose results go to VerifierResultatFichierExterne so that a failure
 * undoes the article's change too. The reading operations go straight to the base's tables and
 * open no transaction.
 */
#include "services/ImplServiceZV_FormatImpression.h"

#include "services/ImplServiceCP_Message.h"

void TServiceFormatImpression::DefinirProxies() {
  std::vector<TDeclarationParametreService> declarations;
  // Creer has no entry because its signature carries no format number.
  for (const char16_t* m : {u"ModifierNom", u"RecupererStreamFichier", u"ModifierStreamFichier", u"Supprimer",
                            u"VerifierStreamFichier"})
    declarations.push_back(Numeros(m, u"ANumeroFormatImpression", Table()));
  DeclarerProxyService<IServiceFormatImpression>(declarations);
}

TRef<IResultat> TServiceFormatImpression::Creer(const Chaine& ANomDuFormat, TypeGenreFormatImpression AGenreFormat,
                                                const TFluxFichierServiceZV& AStreamFichier) {
  return DansTransaction([&]() -> TRef<IResultat> {
    // The file is stored first because the article has to record the number that AjouterFichier
    // hands back.
    uint32_t fichier = 0;
    VerifierResultatFichierExterne(AccederServiceFichierExterne(ListeProxies())->AjouterFichier(
        TXiFormatImpression::ConstruireNomFichier(ANomDuFormat, AGenreFormat), GenreFichier(AGenreFormat),
        AStreamFichier, fichier));
    CreerArticle(Table(), 0, [&](TypeFormatImpression& f) {
      f.NomDuFormat = ANomDuFormat;
      f.GenreFormat = AGenreFormat;
      f.NumeroFichierExterne = fichier;
      f.DateModification = plat::Now();
    });
    return nullptr;
  });
}

TRef<IResultat> TServiceFormatImpression::ModifierNom(uint32_t ANumeroFormatImpression, const Chaine& ANomDuFormat) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeFormatImpression f{};
    // The genre has to be read before the renaming, since the file name is built from the new name
    // and the stored genre.
    Table()->Get(ANumeroFormatImpression, f);
    VerifierResultatFichierExterne(AccederServiceFichierExterne(ListeProxies())->RenommerFichier(
        f.NumeroFichierExterne, TXiFormatImpression::ConstruireNomFichier(ANomDuFormat, f.GenreFormat)));
    f.NomDuFormat = ANomDuFormat;
    f.DateModification = plat::Now();
    Table()->ModifierCS(ANumeroFormatImpression, f);
    return nullptr;
  });
}

TRef<IResultat> TServiceFormatImpression::RecupererStreamFichier(uint32_t ANumeroFormatImpression,
                                                                 TFluxFichierServiceZV& AStreamFichier) {
  TypeFormatImpression f{};
  Table()->Get(ANumeroFormatImpression, f);
  AStreamFichier = FluxFichierExterne(BaseXiZV()->XiFichierExterne(), f.NumeroFichierExterne);
  return nullptr;
}

TRef<IResultat> TServiceFormatImpression::ModifierStreamFichier(uint32_t ANumeroFormatImpression,
                                                                const TFluxFichierServiceZV& AStreamFichier) {
  TypeFormatImpression f{};
  Table()->Get(ANumeroFormatImpression, f);
  return DansTransaction([&]() -> TRef<IResultat> {
    VerifierResultatFichierExterne(AccederServiceFichierExterne(ListeProxies())->ModifierContenuFichier(
        f.NumeroFichierExterne, AStreamFichier, false));
    // For a personal format the article is not written at all: the file keeps its number, so
    // nothing in the article has changed.
    if (f.GenreFormat == GFI_Modele) {
      f.DateModification = plat::Now();
      Table()->ModifierCS(ANumeroFormatImpression, f);
    }
    return nullptr;
  });
}

TRef<IResultat> TServiceFormatImpression::Supprimer(uint32_t ANumeroFormatImpression) {
  return DansTransaction([&]() -> TRef<IResultat> {
    TypeFormatImpression f{};
    // The article is the only place here that gives the file's number, so it is copied into f
    // before DetruireCS removes it.
    Table()->Get(ANumeroFormatImpression, f);
    Table()->DetruireCS(ANumeroFormatImpression);
    VerifierResultatFichierExterne(
        AccederServiceFichierExterne(ListeProxies())->SupprimerFichier(f.NumeroFichierExterne, true));
    return nullptr;
  });
}

TRef<IResultat> TServiceFormatImpression::VerifierStreamFichier(uint32_t ANumeroFormatImpression,
                                                                bool& AFichierSynchrone) {
  TypeFormatImpression f{};
  // A format that is not found is reported as not synchronous instead of raising, and the file
  // table is then not consulted. For a format that is found, the true set here is only
  // provisional: the file table receives the flag and settles it.
  AFichierSynchrone = Table()->TryGet(ANumeroFormatImpression, f);
  if (AFichierSynchrone) BaseXiZV()->XiFichierExterne()->FichierSynchroneBase(f.NumeroFichierExterne, AFichierSynchrone);
  return nullptr;
}
