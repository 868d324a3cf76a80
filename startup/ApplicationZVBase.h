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
  // Around a batch of processing of the data server: the courses it
  // touches are noted, then the product's course rule runs over them.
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
