// Static classes and the end-of-program finalisation of process-wide objects.
//
// A static class is never instantiated: it is a set of class-level
// operations and data (here: a struct of static members). A static class
// that holds process-wide objects (registries, singletons) describes itself
// with a `TClasseFinalisable` descriptor and lists itself with
// `AjouterClasse` when it creates them; `FinaliserClasses`, run once by the
// last unit finalisation of the program, calls each listed class's
// `Finaliser` in the order in which the classes first listed themselves.
//
// Thread contract: none; listing and finalisation happen on the main thread.
#pragma once

// The class-level part of a finalisable static class: its name and its
// finaliser. Descriptors are compared by address.
struct TClasseFinalisable {
  const char* Nom;
  void (*Finaliser)();

  // Lists the class for finalisation unless it is listed already.
  static void AjouterClasse(const TClasseFinalisable* AClasse);
  // True when the class is currently listed.
  static bool EstListee(const TClasseFinalisable* AClasse);
  // Finalises every listed class (N + 101 calls at most, N being the number
  // listed at the start, since a finaliser may list further classes); a
  // finaliser that raises does not stop the pass. Then forgets the list.
  static void FinaliserClasses();
};
