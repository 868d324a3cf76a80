// The working objects the business rules keep for as long as a product base
// is loaded: the diagnostics they share (made by the placement engine, held
// by the base they are made for, so that two bases of the process each have
// their own) and the table of family totals.
//
// Thread contract: main thread, as the bases.
#pragma once

class TBaseXiZV;

// Frees the previous ones, then makes the base's shared diagnostics (none
// without an engine) and an empty table of family totals. Called when the
// base's parameters have been read.
void CreerObjetsDeTravailBase(TBaseXiZV* ABase = nullptr);
// Frees those that exist; called when the base is closed and before they
// are made again.
void LibererObjetsDeTravailBase(TBaseXiZV* ABase = nullptr);

// The current articles of every table of the current net base saved /
// restored.
void SauverArticlesCourantsBase();
void RestaurerArticlesCourantsBase();
