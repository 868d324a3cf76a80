// The split of a WSDL text into fragments and the restriction to one port
// type, on a small hand-written document.
#include "webservice/services/SupSvcWDocumentWsdl.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "webservice/soap/PublicationWsdl.h"

namespace {

// Each oddity of this text serves a check: a type in short form, an array reference, a comment
// between two fragments, BindingB placed before BindingA, and a documentation element in the
// service. The element named TCle inside TTableau is not a fragment, since its line does not open
// like one.
std::string Document() {
  return std::string("<?xml version=\"1.0\"?>\r\n<wsdl:definitions>\r\n  <wsdl:types>\r\n    <xsd:schema>\r\n") +
         std::string(KMarqueurTypesWsdl) +
         "      <xsd:simpleType name=\"TVide\" />\r\n"
         "      <xsd:simpleType name=\"TCle\">\r\n        <xsd:restriction base=\"xsd:unsignedInt\" />\r\n"
         "      </xsd:simpleType>\r\n"
         "      <xsd:complexType name=\"TTableau\">\r\n"
         "          <xsd:element name=\"TCle\" type=\"zv:TCle\" x=\"zv:TCle[]\" y=\"zv:TVide\" />\r\n"
         "      </xsd:complexType>\r\n"
         "      <!-- entre deux fragments -->\r\n"
         "    </xsd:schema>\r\n  </wsdl:types>\r\n"
         "  <wsdl:message name=\"RequeteA\">\r\n    <wsdl:part name=\"X\" type=\"zv:TTableau\" />\r\n"
         "  </wsdl:message>\r\n"
         "  <wsdl:message name=\"ReponseA\" />\r\n"
         "  <wsdl:message name=\"RequeteB\">\r\n    <wsdl:part name=\"X\" type=\"zv:TVide\" />\r\n"
         "  </wsdl:message>\r\n"
         "  <wsdl:portType name=\"IA\">\r\n    <x m=\"zv:RequeteA\" n=\"zv:ReponseA\" />\r\n  </wsdl:portType>\r\n"
         "  <wsdl:portType name=\"IB\">\r\n    <x m=\"zv:RequeteB\" />\r\n  </wsdl:portType>\r\n"
         "  <wsdl:binding name=\"BindingB\" type=\"zv:IB\">\r\n  </wsdl:binding>\r\n"
         "  <wsdl:binding name=\"BindingA\" type=\"zv:IA\">\r\n  </wsdl:binding>\r\n"
         "  <wsdl:service name=\"S\">\r\n    <wsdl:documentation>D</wsdl:documentation>\r\n"
         "    <wsdl:port name=\"PortA\" binding=\"zv:BindingA\">\r\n    </wsdl:port>\r\n"
         "    <wsdl:port name=\"PortB\" binding=\"zv:BindingB\">\r\n    </wsdl:port>\r\n"
         "  </wsdl:service>\r\n</wsdl:definitions>\r\n";
}

TEST(SupSvcWDocumentWsdl, Fragments) {
  TDocumentWsdl d;
  d.SetWsdlComplet(Document());
  // Three types, three messages, two port types, two bindings, one service and two ports.
  EXPECT_EQ(d.NombreFragments(), 13u);
  EXPECT_EQ(d.TypesSimples(), (std::vector<std::string>{"TVide", "TCle"}));
  EXPECT_EQ(d.Messages(), (std::vector<std::string>{"RequeteA", "ReponseA", "RequeteB"}));
  // The lists keep the order of the text, not the alphabetical one.
  EXPECT_EQ(d.Bindings(), (std::vector<std::string>{"BindingB", "BindingA"}));
  EXPECT_EQ(d.Ports(), (std::vector<std::string>{"PortA", "PortB"}));
  TypeFragmentWsdl f;
  ASSERT_TRUE(d.FragmentWsdl("TVide", f));
  // The value takes in the indentation and the final CR LF, so fragments can be put end to end
  // without adding anything.
  EXPECT_EQ(f.Valeur, "      <xsd:simpleType name=\"TVide\" />\r\n");
  EXPECT_TRUE(f.Dependances.empty());
  ASSERT_TRUE(d.FragmentWsdl("TTableau", f));
  // TCle is referenced twice, once as an array, and is recorded once.
  EXPECT_EQ(f.Dependances, (std::vector<std::string>{"TCle", "TVide"}));
  ASSERT_TRUE(d.FragmentWsdl("S", f));
  // The service's own line references nothing: these names come from the ports inside it, and they
  // are what leads from a binding to its service.
  EXPECT_EQ(f.Dependances, (std::vector<std::string>{"BindingA", "BindingB"}));
  EXPECT_FALSE(d.FragmentWsdl("Absent", f));
}

TEST(SupSvcWDocumentWsdl, Restreint) {
  TDocumentWsdl d;
  d.SetWsdlComplet(Document());
  // The order differs from the source: TVide, first in the text, comes last among the types, and
  // ReponseA comes before RequeteA. RequeteA names only TTableau, so TCle and TVide are there
  // through it. The marker line, the comment between fragments, the service's documentation and
  // all that belongs to IB are gone.
  EXPECT_EQ(d.WsdlRestreint("IA"),
            std::string("<?xml version=\"1.0\"?>\r\n<wsdl:definitions>\r\n  <wsdl:types>\r\n    <xsd:schema>\r\n") +
                "      <xsd:simpleType name=\"TCle\">\r\n        <xsd:restriction base=\"xsd:unsignedInt\" />\r\n"
                "      </xsd:simpleType>\r\n"
                "      <xsd:complexType name=\"TTableau\">\r\n"
                "          <xsd:element name=\"TCle\" type=\"zv:TCle\" x=\"zv:TCle[]\" y=\"zv:TVide\" />\r\n"
                "      </xsd:complexType>\r\n"
                "      <xsd:simpleType name=\"TVide\" />\r\n"
                "    </xsd:schema>\r\n  </wsdl:types>\r\n"
                "  <wsdl:message name=\"ReponseA\" />\r\n"
                "  <wsdl:message name=\"RequeteA\">\r\n    <wsdl:part name=\"X\" type=\"zv:TTableau\" />\r\n"
                "  </wsdl:message>\r\n"
                "  <wsdl:portType name=\"IA\">\r\n    <x m=\"zv:RequeteA\" n=\"zv:ReponseA\" />\r\n  </wsdl:portType>\r\n"
                "  <wsdl:binding name=\"BindingA\" type=\"zv:IA\">\r\n  </wsdl:binding>\r\n"
                "  <wsdl:service name=\"S\">\r\n"
                "    <wsdl:port name=\"PortA\" binding=\"zv:BindingA\">\r\n    </wsdl:port>\r\n"
                "  </wsdl:service>\r\n</wsdl:definitions>\r\n");
  EXPECT_EQ(d.WsdlRestreint("IC"), "");
  // TCle is a fragment but not a port type, so it is answered like an unknown name.
  EXPECT_EQ(d.WsdlRestreint("TCle"), "");
}

TEST(SupSvcWDocumentWsdl, TexteMalForme) {
  TDocumentWsdl d;
  // A good document is loaded first, so the zero count below shows that a failed load drops the
  // earlier content and does not merely add nothing.
  d.SetWsdlComplet(Document());
  EXPECT_THROW(d.SetWsdlComplet("<wsdl:definitions />"), std::runtime_error);
  EXPECT_EQ(d.NombreFragments(), 0u);
  // The marker is present, so the failure comes later, in the cutting: the type is opened and
  // never closed. By then the text has been stored, which is why its being empty afterwards is
  // worth checking.
  const std::string coupe = std::string(KMarqueurTypesWsdl) + "      <xsd:simpleType name=\"T\">\r\n";
  EXPECT_THROW(d.SetWsdlComplet(coupe), std::runtime_error);
  EXPECT_EQ(d.WsdlComplet(), "");
}

// Every occurrence, left to right, the replacement never searched again;
// the first one only.
TEST(SupSvcWDocumentWsdl, RemplacementsDeTexte) {
  // Each row gives the text, what to look for, its replacement, then the result for every
  // occurrence and for the first one. In "aaaa" the pairs at 0 and 2 each become "a", giving "aa";
  // searching the result again would give "a". With "a" replaced by "aa", searching again would
  // never end. An empty search text is where the two functions differ: the first leaves the text
  // alone, while the second finds it at position 0 and puts the replacement in front.
  const struct {
    std::string_view Texte, De, Vers, Tous, Premier;
  } cas[] = {
      {"a-b-a-b", "a", "xyz", "xyz-b-xyz-b", "xyz-b-a-b"},
      {"aaaa", "aa", "a", "aa", "aaa"},
      {"aaa", "a", "aa", "aaaaaa", "aaaa"},
      {"<zv:T><zv:T>", "zv:T", "", "<><>", "<><zv:T>"},
      {"abc", "x", "y", "abc", "abc"},
      {"abc", "", "y", "abc", "yabc"},
      {"", "a", "b", "", ""},
      {"abab", "ab", "ab", "abab", "abab"},
  };
  for (const auto& c : cas) {
    // Both functions change their argument in place, so each gets its own copy of the row's text.
    std::string tous(c.Texte), premier(c.Texte);
    RemplacerTousTexte(tous, c.De, c.Vers);
    RemplacerPremierTexte(premier, c.De, c.Vers);
    EXPECT_EQ(tous, c.Tous) << c.Texte << " / " << c.De;
    EXPECT_EQ(premier, c.Premier) << c.Texte << " / " << c.De;
  }
}

}  // namespace
