#include "app/system/FonctionsXML.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class FonctionsXML : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(FDoc.load_string(
        "<racine><n>12</n><m>12a</m><p>-7</p><vide/><e a=\"v\">été<x/>reste</e><e>deux</e></racine>"));
    FRacine = FDoc.document_element();
  }
  std::string Texte() const {
    std::ostringstream o;
    FDoc.save(o, "", pugi::format_raw | pugi::format_no_declaration);
    return o.str();
  }
  pugi::xml_document FDoc;
  pugi::xml_node FRacine;
};

}  // namespace

TEST_F(FonctionsXML, Selection) {
  EXPECT_EQ(SelectionnerNoeudsXPath(FRacine, u"e").size(), 2u);
  EXPECT_TRUE(NoeudXPathExiste(FRacine, u"vide"));
  EXPECT_FALSE(NoeudXPathExiste(FRacine, u"absent"));
  EXPECT_FALSE(SelectionnerNoeudXPath(FRacine, u"absent"));
  EXPECT_EQ(plat::FromUtf8(SelectionnerNoeudXPath(FRacine, u"e").node().first_child().value()), u"été");
  EXPECT_THROW(SelectionnerNoeudsXPath(FRacine, u"e[["), EErreurDOM);
  EXPECT_THROW(NoeudXPathExiste(pugi::xml_node(), u"e"), EErreurDOM);
}

TEST_F(FonctionsXML, Valeurs) {
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"e/@a"), u"v");
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"e"), u"");  // an element has no value
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"e/text()"), u"été");
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"absent"), u"");
  EXPECT_EQ(TexteNoeud(FRacine.child("e")), u"été");
  EXPECT_EQ(TexteNoeudXPath(FRacine, u"e[2]"), u"deux");
  EXPECT_EQ(TexteNoeudXPath(FRacine, u"vide"), u"");
  EXPECT_EQ(TexteNoeudXPath(FRacine, u"e/@a"), u"");
  EXPECT_EQ(TexteNoeudXPath(FRacine, u"absent"), u"");
}

TEST_F(FonctionsXML, Entiers) {
  struct Cas {
    const char16_t* expression;
    int32_t attendu;
  } cas[] = {{u"n", 12}, {u"m", 99}, {u"p", -7}, {u"vide", 99}, {u"absent", 99}, {u"e", 99}};
  for (const auto& c : cas) EXPECT_EQ(EntierNoeudXPath(FRacine, c.expression, 99), c.attendu) << plat::ToUtf8(c.expression);
  pugi::xml_document d;
  d.load_string("<r><a>2147483647</a><b>2147483648</b><c>-2147483648</c><h>$10</h><s> 5</s></r>");
  pugi::xml_node r = d.document_element();
  EXPECT_EQ(EntierNoeudXPath(r, u"a", 0), 2147483647);
  EXPECT_EQ(EntierNoeudXPath(r, u"b", 0), 0);
  EXPECT_EQ(EntierNoeudXPath(r, u"c", 0), -2147483647 - 1);
  EXPECT_EQ(EntierNoeudXPath(r, u"h", 0), 0);
  EXPECT_EQ(EntierNoeudXPath(r, u"s", 0), 0);
}

TEST_F(FonctionsXML, AjoutDElements) {
  pugi::xml_node vide = AjouterElementXml(FRacine.child("vide"), u"sans", u"");
  EXPECT_FALSE(vide.first_child());
  pugi::xml_node avec = AjouterElementXml(FRacine.child("vide"), u"avec", u"a<b");
  EXPECT_EQ(plat::FromUtf8(avec.child_value()), u"a<b");
  AjouterElementXmlEntier(FRacine.child("vide"), u"nombre", -42);
  EXPECT_EQ(EntierNoeudXPath(FRacine, u"vide/nombre", 0), -42);
  EXPECT_NE(Texte().find("<vide><sans/><avec>a&lt;b</avec><nombre>-42</nombre></vide>"), std::string::npos) << Texte();
  EXPECT_THROW(AjouterElementXml(FRacine.child("e").first_child(), u"x", u""), EErreurDOM);
}

TEST_F(FonctionsXML, Attributs) {
  pugi::xml_node e = FRacine.child("e");
  AffecterAttributXml(e, u"a", Chaine(u"w"));
  AffecterAttributXml(e, u"b", Chaine(u"é"));
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"e/@a"), u"w");
  EXPECT_EQ(ValeurNoeudXPath(FRacine, u"e/@b"), u"é");
  AffecterAttributXml(e, u"a", std::nullopt);
  EXPECT_FALSE(NoeudXPathExiste(FRacine, u"e/@a"));
  AffecterAttributXml(e, u"inconnu", std::nullopt);  // removing an absent attribute changes nothing
  EXPECT_THROW(AffecterAttributXml(e.first_child(), u"a", Chaine(u"v")), EErreurDOM);

  pugi::xml_document d;
  pugi::xml_node decl = d.prepend_child(pugi::node_declaration);
  AffecterAttributXml(decl, u"version", Chaine(u"1.0"));
  EXPECT_STREQ(decl.attribute("version").value(), "1.0");
}
