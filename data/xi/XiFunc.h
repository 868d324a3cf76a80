// The procedural access to cursor tables: a table is given by its window
// pointer alone, an index by its number (0: the creation index, N: the
// comparison index N).
//
// Thread contract: as the tables'.
#pragma once

#include <cstdint>

class TXiCourant;

int32_t XiResultat();
void XiFixerResultat(int32_t AValeur);
// The table that owns a window (the slot right before it); nullptr for nil.
TXiCourant* XiDeFenetre(const void* AFenetre);
bool XiAccederParRang(void* AFenetre, uint32_t ANumeroIndex, uint32_t ARang);
uint32_t XiChercherCourant(void* AFenetre, uint32_t ANumeroIndex);
bool XiAccederAuPremier(void* AFenetre, uint32_t ANumeroIndex);
bool XiAvancer(void* AFenetre, uint32_t ANumeroIndex);
bool XiAccederParNumero(void* AFenetre, uint32_t ANumero);
bool XiCreerArticleCourant(void* AFenetre);
bool XiModifierArticleCourant(void* AFenetre);
bool XiDetruireArticleCourant(void* AFenetre);
uint32_t XiNumArticleCourant(void* AFenetre);
// 0 for a nil window.
uint32_t XiNombreArticles(void* AFenetre);
// Nothing for a nil window.
void XiSauverCourant(void* AFenetre);
// False for a nil window.
bool XiRestaurerCourant(void* AFenetre);
// Frees the window's table and sets the variable to nil; nothing when nil.
void XiLibererTable(void*& AFenetre);
