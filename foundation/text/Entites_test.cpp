/*
 * Tests the entity encoders and the free functions built on them, comparing the SGML and XML sets
 * where they differ, on the apostrophe. Failures are checked by their full message, through both
 * the name-to-code conversion and the decoder. The remaining tests cover decoding with and without
 * kept ASCII, markup escaping and characters outside an encoding.
 */
#include "foundation/text/Entites.h"

#include <gtest/gtest.h>

#include "foundation/text/testing/MessageDErreur.h"


#include "platform/text/Numbers.h"

namespace {

TEST(Entites, EntityOfACharacter) {
  const TEntitesSgml sgml;
  EXPECT_EQ(sgml.EntiteDuCaractere(u'<'), u"&lt;");
  EXPECT_EQ(sgml.EntiteDuCaractere(u'é'), u"&#233;");
  EXPECT_EQ(sgml.EntiteDuCaractere(u'\''), u"&#39;");
  EXPECT_EQ(TEntitesXml().EntiteDuCaractere(u'\''), u"&apos;");
}

TEST(Entites, NamesAndCodes) {
  const TEntitesXml xml;
  const TEntitesSgml sgml;
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"a &amp; b"), u"a &#38; b");
  EXPECT_EQ(xml.RemplacerNomsEntitesParCodes(u"&apos;&#233;x"), u"&#39;&#233;x");
  // The bare "&" before " b" is accepted because this direction looks only for "&#". The opposite
  // direction refuses it as an unterminated entity.
  EXPECT_EQ(xml.RemplacerCodesEntitesParNoms(u"&#60;&#233;&#39;& b"), u"&lt;&#233;&apos;& b");
  EXPECT_EQ(sgml.RemplacerCodesEntitesParNoms(u"&#39;"), u"&#39;");
  EXPECT_EQ(sgml.CodeDeLEntite(u"&apos;"), -1);
  EXPECT_EQ(xml.CodeDeLEntite(u"&apos;"), 39);
}

TEST(Entites, ConversionErrors) {
  const TEntitesXml xml;
  struct Cas {
    std::u16string_view texte;
    std::u16string_view message;
  };
  // The cases are, in order: no ";", an unknown name, five digits above 65535, a hexadecimal form
  // and no digits at all.
  for (const Cas& c :
       {Cas{u"a & b", u"Une entité n'est pas terminée dans la chaîne 'a & b' à la position 3"},
        Cas{u"&nbsp;", u"L'entité '&nbsp;' est inconnue"},
        Cas{u"x&#70000;", u"L'entité '&#70000;' est invalide, chaîne 'x&#70000;', position 2"},
        Cas{u"&#x41;", u"L'entité '&#x41;' est invalide, chaîne '&#x41;', position 1"},
        Cas{u"&#;", u"L'entité '&#;' est invalide, chaîne '&#;', position 1"}}) {
    EXPECT_EQ(MessageDErreur([&] { xml.RemplacerNomsEntitesParCodes(c.texte); }), c.message);
    // Decoding starts with the name-to-code pass, so it must fail with the same message.
    EXPECT_EQ(MessageDErreur([&] { DecoderEntites(c.texte, xml, false); }), c.message);
  }
  EXPECT_EQ(MessageDErreur([&] { xml.RemplacerCodesEntitesParNoms(u"&#12"); }),
            u"Une entité n'est pas terminée dans la chaîne '&#12' à la position 1");
}

TEST(Entites, Decoding) {
  const TEntitesXml xml;
  EXPECT_EQ(DecoderEntites(u"&lt;b&gt;caf&#233;", xml, true), u"&lt;b&gt;café");
  EXPECT_EQ(DecoderEntites(u"&lt;b&gt;caf&#233;", xml, false), u"<b>café");
  // Codes 65 and 38 are below 128 and stay. 65 has no name and remains a number, 38 goes back to
  // "&amp;", and 8364 is decoded.
  EXPECT_EQ(DecoderEntites(u"&#65;&amp;&#8364;", xml, true), u"&#65;&amp;€");
  EXPECT_EQ(DecoderEntites(u"a &amp;amp; b", xml, false), u"a &amp; b");
  EXPECT_EQ(DecoderEntites(u"sans entité", xml, false), u"sans entité");
}

TEST(Entites, EscapingMarkup) {
  // Text that is already escaped gets escaped once more, as the function does not recognise
  // entities.
  EXPECT_EQ(ProtegerCaracteresXml(u"<a href=\"x\">&amp;'", false), u"&lt;a href=\"x\"&gt;&amp;amp;'");
  EXPECT_EQ(ProtegerCaracteresXml(u"\"&", true), u"&quot;&amp;");
}

TEST(Entites, CharactersTheEncodingCannotHold) {
  const TEntitesSgml sgml;
  EXPECT_EQ(RemplacerCaracteresNonEncodablesParEntites(u"café", TEncodage::Ascii, sgml), u"caf&#233;");
  // The euro sign belongs to the Ansi set although its code is 8364, so only the snowman is
  // replaced.
  EXPECT_EQ(RemplacerCaracteresNonEncodablesParEntites(u"é€☃é", TEncodage::Ansi, sgml), u"é€&#9731;é");
  EXPECT_EQ(RemplacerCaracteresNonEncodablesParEntites(u"plain", TEncodage::Ascii, sgml), u"plain");
}

}  // namespace
