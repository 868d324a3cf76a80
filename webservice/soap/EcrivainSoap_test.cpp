/*
 * Checks the writer's escaping of text against exact bytes, and its faults by reading the output
 * back with pugixml.
 */
#include "webservice/soap/EcrivainSoap.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

namespace {

TEST(EcrivainSoap, EchappementEtCaracteresInterdits) {
  std::string s;
  // 0x01, 0xFFFE and the unpaired 0xD800 and 0xDC00 each become one U+FFFD, while the pair 0xD83D
  // 0xDE00 becomes a single four-byte character.
  const char16_t texte[] = {u'a', u'<', u'&', u'>', u'"', u'\r', u'\n', u'\t', 0x01, 0xFFFE, 0xD800, u'b',
                            0xDC00, 0xD83D, 0xDE00, 0xE9, 0};
  TEcrivainSoap::EcrireTexteEchappe(s, texte);
  EXPECT_EQ(s, "a&lt;&amp;&gt;&quot;&#13;\n\t\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
               "b\xEF\xBF\xBD\xF0\x9F\x98\x80\xC3\xA9");
}

TEST(EcrivainSoap, FautesDesDeuxVersions) {
  for (const TOptionsConversionSoap options : {TOptionsConversionSoap{soSOAP12 | soLiteralArray}, TOptionsConversionSoap{0}}) {
    std::string s;
    TEcrivainSoap e(s, options, "urn:x");
    e.DebutEnveloppe();
    e.Faute(u"Pas bon\r\n<là>", false);
    e.FinEnveloppe();
    pugi::xml_document d;
    ASSERT_TRUE(d.load_string(s.c_str())) << s;
    const char* chemin = options & soSOAP12 ? "//SOAP-ENV:Text" : "//faultstring";
    const pugi::xml_node texte = d.select_node(chemin).node();
    EXPECT_STREQ(texte.attribute("xml:lang").value(), "fr");
    // The CR comes back only because it was written as "&#13;": a parser turns a raw CR LF into
    // LF.
    EXPECT_STREQ(texte.child_value(), "Pas bon\r\n<l\xC3\xA0>");
  }
}

}  // namespace
