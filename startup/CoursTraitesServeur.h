// The courses that one batch of processing of the data server touched.
//
// Between the server's start and end of a batch (CM_DEBUT_REQUETE,
// CM_FIN_REQUETE) the network table of courses notes the number of every
// course it processed; at the end of the batch the product's rule on the
// extracted and visible flags of courses runs once over those numbers, in
// increasing order, and the set is emptied whatever happens.
//
// Thread contract: main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

struct TCoursTraitesParServeur {
  static void Vider();
  // Called for each course processed during the batch.
  static void Ajouter(uint32_t ANumeroCours);
  static bool EstVide();
  // The numbers noted, increasing, each once.
  static std::vector<uint32_t> Numeros();
};

// The product's rule over the courses of a batch (the extracted flag of
// each course family, then the visible flag of each course); none
// installed: the flags are left as they are.
using TypeRegleCoursTraitesServeur = std::function<void(const std::vector<uint32_t>& ANumerosCours)>;
extern TypeRegleCoursTraitesServeur ProcRegleCoursTraitesServeur;
