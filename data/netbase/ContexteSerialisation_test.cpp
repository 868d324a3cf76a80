/*
 * Checks the context through its interface: replacing, removing and looking up by exact name.
 */
#include "data/netbase/ContexteSerialisation.h"

#include <gtest/gtest.h>

namespace {

TEST(ContexteSerialisation, ObjetsEtInterfacesParNom) {
  TRef<IContexteSerialisation> c(Creer<TContexteSerialisation>());
  TObject a, b;
  c->DeclarerObjetConnu(u"Table", &a);
  c->DeclarerObjetConnu(u"Table", &b);
  EXPECT_EQ(c->ObjetConnu(u"Table"), &b);
  EXPECT_THROW(c->ObjetConnu(u"table"), EListError);  // case counts
  // Declaring null for an unknown name is accepted and leaves the table as it was.
  c->DeclarerObjetConnu(u"Autre", nullptr);              // nothing to remove
  c->DeclarerObjetConnu(u"Table", nullptr);
  EXPECT_THROW(c->ObjetConnu(u"Table"), EListError);
  TRef<IInterface> i(Creer<TContexteSerialisation>()->AsIInterface());
  c->DeclarerInterfaceConnue(u"Base", i);
  TRef<IInterface> lu;
  c->InterfaceConnue(u"Base", lu);
  EXPECT_EQ(lu.get(), i.get());
  // Only the context's entry goes; i and lu still hold their own references.
  c->DeclarerInterfaceConnue(u"Base", nullptr);
  EXPECT_THROW(c->InterfaceConnue(u"Base", lu), EListError);
}

}  // namespace
