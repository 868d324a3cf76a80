/*
 * Creates, changes and deletes web-publication settings. The three change methods share one read,
 * compare and write path, ModifierSiChange, and give it a lambda that both tests for a difference
 * and applies it. Creation also marks the new setting's Ident in the map that
 * PublicationsSurInternetCreees() returns.
 */
#include "services/ImplServiceZV_PublicationSurInternet.h"

#include "model/publication/SupPublicationSurInternet.h"

void TServicePublicationSurInternet::DefinirProxies() {
  TXiPublicationSurInternet* t = Table();
  std::vector<TDeclarationParametreService> d{Numeros(u"Creer", u"ANumeroCree", t)};
  for (const char16_t* m : {u"ModifierValeur", u"ModifierIndice", u"ModifierPublie", u"Supprimer"})
    d.push_back(Numeros(m, u"ANumeroPublicationSurInternet", t));
  DeclarerProxyService<IServicePublicationSurInternet>(d);
}

TRef<IResultat> TServicePublicationSurInternet::Creer(uint32_t AIdentPere, const Chaine& ANom, uint32_t AIndice,
                                                      const Chaine& AValeur, TypeHttpVariable ATypeVariable,
                                                      uint32_t& ANumeroCree, bool APublie, bool AModifie) {
  ANumeroCree = CreerArticle(Table(), 0, [&](TypePublicationSurInternet& p) {
    p.IdentPere = AIdentPere;
    p.Nom = ANom;
    p.Valeur = AValeur;
    // The first value is also the default, whatever AModifie says; ModifierValeur moves the
    // default only when its flag is false.
    p.ValeurParDefaut = AValeur;
    p.Indice = AIndice;
    p.TypeVariable = ATypeVariable;
    p.Publie = APublie;
    p.Modifie = AModifie;
  });
  // The map is keyed by Ident and not by table number, so the stored article is read back to learn
  // its Ident.
  PublicationsSurInternetCreees()[Table()->GetArticleEx(ANumeroCree)->FContenu.Ident] = true;
  return nullptr;
}

TRef<IResultat> TServicePublicationSurInternet::ModifierSiChange(
    uint32_t ANumero, const std::function<bool(TypePublicationSurInternet&)>& AChanger) {
  // The lambda works on this local copy, so nothing it alters reaches the table unless it returns
  // true.
  TypePublicationSurInternet p{};
  Table()->Get(ANumero, p);
  if (AChanger(p)) Table()->ModifierCS(ANumero, p);
  return nullptr;
}

TRef<IResultat> TServicePublicationSurInternet::ModifierValeur(uint32_t ANumeroPublicationSurInternet,
                                                               const Chaine& AValeur, bool AModifie) {
  return ModifierSiChange(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& p) {
    if (p.Valeur == AValeur && p.Modifie == AModifie) return false;
    p.Valeur = AValeur;
    // From value B and default B, sending C with the flag true gives value C, default B. Sending C
    // again with the flag false passes the test above, because the flag differs, and brings the
    // default to C.
    if (!AModifie) p.ValeurParDefaut = AValeur;
    p.Modifie = AModifie;
    return true;
  });
}

TRef<IResultat> TServicePublicationSurInternet::ModifierIndice(uint32_t ANumeroPublicationSurInternet,
                                                               uint32_t AIndice) {
  return ModifierSiChange(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& p) {
    if (p.Indice == AIndice) return false;
    p.Indice = AIndice;
    return true;
  });
}

TRef<IResultat> TServicePublicationSurInternet::ModifierPublie(uint32_t ANumeroPublicationSurInternet, bool APublie,
                                                               bool AModifie) {
  return ModifierSiChange(ANumeroPublicationSurInternet, [&](TypePublicationSurInternet& p) {
    // The flag is left out of this test: the same state with another flag stops here and Modifie
    // stays as stored.
    if (p.Publie == APublie) return false;
    p.Publie = APublie;
    p.Modifie = AModifie;
    return true;
  });
}

TRef<IResultat> TServicePublicationSurInternet::Supprimer(uint32_t ANumeroPublicationSurInternet) {
  TXi::VerifierReference(Table(), ANumeroPublicationSurInternet, false);
  Table()->DetruireCS(ANumeroPublicationSurInternet);
  return nullptr;
}
