// Fifth level of the application chain: global updates of the tables, the
// news feed, the file manager and the course rule around server processing.
#pragma once

#include "startup/ApplicationZV.h"
#include "internet/InfosDynamiques.h"

class TApplicationZVBase : public TApplicationZV {
 public:
  Chaine NomClasse() const override { return u"TApplicationZVBase"; }
  void Initialize() override;
  void LancerApplication() override;
  void Finalize() override;
  // Around a batch of processing of the data server: the rules empty their
  // set of courses changed by orders, then, once the orders are applied,
  // compute again the extraction and visibility of those courses.
  TRef<IErreur> TraiterDebutTraitementServeur() override;
  TRef<IErreur> TraiterFinTraitementServeur() override;

  // The news-feed request of the program.
  void InitDemandeInfosDynamiques(TypeDemandeInfosDynamiques& ADemande);
  // The kinds of user and the login the news feed is told of (none here).
  virtual void TypeUtilisateursInfosDynamiques(TypeEnsCibleInfosDyn& ATypeUsers, TypeLoginCrypte& ALogin);
  // Tells the news feed who is connected, when the feed is active.
  void NotifierChangmentUtilisateurInfosDynamiques();

  static TApplicationZVBase& GetApplicationZVBase();
};

TApplicationZVBase& ApplicationZVBase();
