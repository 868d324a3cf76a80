/*
 * Forwards procedural calls to the cursor table that owns a window, so callers need to hold only
 * the window pointer and an index number. Each call finds the table through the slot before the
 * window, resolves the index on that table when there is one, and delegates. Counting, saving,
 * restoring and freeing accept a nil window; the other window operations need a real one.
 */
#include "data/xi/XiFunc.h"

#include <cstring>

#include "data/xi/TXiCourant.h"

int32_t XiResultat() { return ResultatDerniereRecherche(); }
void XiFixerResultat(int32_t AValeur) { SetResultatDerniereRecherche(AValeur); }

// Only nil is detected: any other pointer must be a table's window, because the bytes just before
// it are taken as the owner's address.
TXiCourant* XiDeFenetre(const void* AFenetre) {
  if (!AFenetre) return nullptr;
  TXiCourant* t;
  std::memcpy(&t, static_cast<const char*>(AFenetre) - sizeof(void*), sizeof(void*));
  return t;
}

bool XiAccederParRang(void* AFenetre, uint32_t ANumeroIndex, uint32_t ARang) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t->AccederParRang(t->IndexDeNumero(ANumeroIndex), ARang);
}
uint32_t XiChercherCourant(void* AFenetre, uint32_t ANumeroIndex) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t->ChercherCourant(t->IndexDeNumero(ANumeroIndex));
}
bool XiAccederAuPremier(void* AFenetre, uint32_t ANumeroIndex) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t->AccederAuPremier(t->IndexDeNumero(ANumeroIndex));
}
bool XiAvancer(void* AFenetre, uint32_t ANumeroIndex) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t->Avancer(t->IndexDeNumero(ANumeroIndex));
}
bool XiAccederParNumero(void* AFenetre, uint32_t ANumero) { return XiDeFenetre(AFenetre)->AccederParNumero(ANumero); }
bool XiCreerArticleCourant(void* AFenetre) { return XiDeFenetre(AFenetre)->CreerArticleCourant(); }
bool XiModifierArticleCourant(void* AFenetre) { return XiDeFenetre(AFenetre)->ModifierArticleCourant(); }
bool XiDetruireArticleCourant(void* AFenetre) { return XiDeFenetre(AFenetre)->DetruireArticleCourant(); }
uint32_t XiNumArticleCourant(void* AFenetre) { return XiDeFenetre(AFenetre)->NumeroArticleCourant(); }
uint32_t XiNombreArticles(void* AFenetre) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t ? t->NombreArticles() : 0;
}
void XiSauverCourant(void* AFenetre) {
  if (TXiCourant* t = XiDeFenetre(AFenetre)) t->SauverCourant();
}
bool XiRestaurerCourant(void* AFenetre) {
  TXiCourant* t = XiDeFenetre(AFenetre);
  return t && t->RestaurerCourant();
}
void XiLibererTable(void*& AFenetre) {
  // The owner has to be read first, as it can be found only from the window pointer that the next
  // line clears.
  TXiCourant* t = XiDeFenetre(AFenetre);
  AFenetre = nullptr;
  Liberer(t);
}
