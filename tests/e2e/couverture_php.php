<?php
// Every operation of every port type the server publishes, called by PHP's
// SoapClient on each of its three documents (native: SOAP 1.2 rpc/literal;
// rpc/encoded: SOAP 1.1; without simple types: SOAP 1.2), with arguments
// built from its declaration as couverture_zeep.py builds them (the rules of
// couverture.json); each call must give a SOAP answer or a SOAP fault of the
// document's SOAP version over HTTP 200 (500 for a fault), never another
// status, a broken envelope or a lost connection.
//
//     php couverture_php.php BASE LOGIN PASSWORD SOAPENC_XSD
//
// Prints each call (document, operation, "answer" or "fault" and the first
// line of its text) and one summary line. Exits 0 when every call holds.
[$script, $base, $login, $password, $soapenc] = array_slice($argv, 0, 5);
require __DIR__ . '/commun_soap.php';
$failures = [];
$debut = microtime(true);
// The time a call may take before it counts as lost (seconds), and the
// number of calls without a SOAP answer or fault after which the client
// stops (a server that no longer answers, refused credentials), as
// appels_soap.py says.
ini_set('default_socket_timeout', '60');
const PERDUS_MAX = 5;
const ENVELOPPE_11 = 'http://schemas.xmlsoap.org/soap/envelope/';
const ENVELOPPE_12 = 'http://www.w3.org/2003/05/soap-envelope';
$regles = json_decode(file_get_contents(__DIR__ . '/couverture.json'), true)['valeurs'];

// A client that keeps what the server answered to the last request: false
// when nothing was sent, null or "" when the connection was lost.
class ClientCouverture extends SoapClient {
    public $recu = false;
    public function __doRequest($request, $location, $action, $version, $oneWay = false): ?string {
        $this->recu = null;
        $this->recu = parent::__doRequest($request, $location, $action, $version, $oneWay);
        return $this->recu;
    }
}

// The value of a part of the native document's type $type.
function valeur($type, $texte, $cles, $structures) {
    global $regles;
    if (str_starts_with($type, 'TZvSvcWTableau')) return [];
    if (str_starts_with($type, 'TZvSvcWType') && isset($structures[$type])) {
        return array_map(fn($t) => valeur($t, $texte, $cles, $structures), $structures[$type]);
    }
    if (str_starts_with($type, 'TZvSvcWCle')) return $cles[$type] ?? 0;
    if (!array_key_exists($type, $regles)) throw new Exception("no value in couverture.json for the type $type");
    return $regles[$type] === '$TEXTE' ? $texte : $regles[$type];
}

// A list given for a literal array part: the structure of its one item.
function adapter($v, $type, $items, $structures) {
    if (is_array($v) && array_is_list($v)) return isset($items[$type]) ? [$items[$type] => $v] : $v;
    if (is_array($v)) {
        $r = [];
        foreach ($v as $k => $x) $r[$k] = adapter($x, $structures[$type][$k] ?? '', $items, $structures);
        return $r;
    }
    return $v;
}

// The key kinds a listing operation without input of any port type gives:
// kind => [the native document's client, the operation].
function listees($natifs) {
    $r = [];
    foreach ($natifs as $c) {
        [$parts, $items, $retours, $structures] = signatures($c);
        foreach ($retours as $nom => $type) {
            if ($parts[$nom] || !str_starts_with($type, 'TZvSvcWTableauCles') || !isset($items[$type])) continue;
            $r[$structures[$type][$items[$type]]] ??= [$c, $nom];
        }
    }
    return $r;
}

function premieres_cles($listes) {
    $cles = [];
    foreach ($listes as $genre => [$c, $op]) {
        try {
            $v = $c->__soapCall($op, []);
            while (is_object($v) && count(get_object_vars($v)) === 1) $v = array_values(get_object_vars($v))[0];
            if (is_array($v) && $v) $cles[$genre] = (int)$v[0];
        } catch (SoapFault $e) {
            // Without an answer, the calls then say why.
            if ($e->faultcode === 'HTTP') break;
        }
    }
    return $cles;
}

// The failures of the last exchange: nothing sent, no answer, its HTTP
// status, its envelope's SOAP version and whether it holds a fault.
function examiner($c, $libelle, $soap11, $faute) {
    if ($c->recu === false) return ["$libelle: the client sent nothing"];
    if ($c->recu === null || $c->recu === '') return ["$libelle: no answer (connection lost)"];
    $echecs = [];
    $statut = preg_match('/^HTTP\/1\.[01] (\d+)/', (string)$c->__getLastResponseHeaders(), $m) ? (int)$m[1] : 0;
    if (!in_array($statut, $faute ? [200, 500] : [200], true)) $echecs[] = "$libelle: HTTP status $statut";
    $attendu = $soap11 ? ENVELOPPE_11 : ENVELOPPE_12;
    if (!preg_match('/^\s*(?:<\?xml[^>]*\?>)?\s*<(?:([\w.-]+):)?Envelope\b([^>]*)>/', $c->recu, $e)
        || !str_contains($e[2], 'xmlns' . ($e[1] !== '' ? ':' . $e[1] : '') . '="' . $attendu . '"')) {
        $echecs[] = "$libelle: not a SOAP " . ($soap11 ? '1.1' : '1.2') . ' envelope: ' . substr($c->recu, 0, 200);
    } elseif ((bool)preg_match('/<(?:' . preg_quote($e[1], '/') . ':)?Fault\b/', $c->recu) !== $faute) {
        $echecs[] = "$libelle: the envelope and the client disagree on a fault";
    }
    return $echecs;
}

preg_match_all('/<wsdl:portType name="(\w+)"/', file_get_contents("$base/wsdl"), $m);
$ports = $m[1];
$versions = ['/wsdl/' => SOAP_1_2, '/wsdl/rpcencoded/' => SOAP_1_1, '/wsdl/sanstypesimple/' => SOAP_1_2];
$charger = function ($path) use ($base, $login, $password, $versions, &$failures) {
    $document = substr($path, 0, strrpos($path, '/') + 1);
    try {
        return client($base, $path, $versions[$document], $login, $password, 'ClientCouverture', ['trace' => true]);
    } catch (Throwable $e) {
        $failures[] = "$path: the client does not load it: " . $e->getMessage();
        return null;
    }
};
// The arguments come from the native documents' declarations.
$natifs = [];
foreach ($ports as $p) if ($c = $charger('/wsdl/' . strtolower($p))) $natifs[$p] = $c;
$listes = listees($natifs);
$nombre = $reponses = $fautes = $perdus = 0;
foreach ($natifs as $port => $natif) {
    [$partsNatives, , , $structuresNatives] = signatures($natif);
    foreach ($versions as $document => $version) {
        if ($perdus >= PERDUS_MAX) {
            $failures[] = PERDUS_MAX . ' calls without a SOAP answer or fault: the others are not made';
            break 2;
        }
        $path = $document . strtolower($port);
        $soap11 = $version === SOAP_1_1;
        $c = $document === '/wsdl/' ? $natif : $charger($path);
        if ($c === null) continue;
        [$parts, $items, , $structures] = signatures($c);
        $cles = premieres_cles($listes);
        $texte = $document === '/wsdl/' ? '' : 'Essai';
        foreach ($partsNatives as $nom => $declaration) {
            $libelle = "$path $nom";
            $nombre++;
            if (!isset($parts[$nom])) {
                $failures[] = "$libelle: not in this document";
                continue;
            }
            $types = array_values($parts[$nom]);
            $arguments = [];
            foreach (array_values($declaration) as $i => $type) {
                $arguments[] = adapter(valeur($type, $texte, $cles, $structuresNatives), $types[$i] ?? '', $items,
                                       $structures);
            }
            $c->recu = false;
            try {
                $c->__soapCall($nom, $arguments);
            } catch (SoapFault $e) {
                // The client's own faults: a transport failure, an answer it
                // could not read.
                $propre = $e->faultcode === 'HTTP' || str_starts_with($e->getMessage(), 'looks like we got no XML')
                          || str_starts_with($e->getMessage(), 'SOAP-ERROR');
                if ($propre) {
                    $failures[] = "$libelle: " . $e->faultcode . ': ' . $e->getMessage();
                    echo "$libelle: FAILED\n";
                    if (++$perdus === PERDUS_MAX) break;
                    continue;
                }
                $fautes++;
                array_push($failures, ...examiner($c, $libelle, $soap11, true));
                echo "$libelle: fault " . cle_de_faute($e->getMessage()) . "\n";
                continue;
            }
            $reponses++;
            array_push($failures, ...examiner($c, $libelle, $soap11, false));
            echo "$libelle: answer\n";
            // The first key of a kind may be gone: the next ones.
            if (str_starts_with($nom, 'Supprimer')) $cles = premieres_cles($listes);
        }
    }
}

foreach ($failures as $f) echo "FAILED: $f\n";
printf("php: %d calls of %d operations in %d port types, %d answers, %d faults, %d failures, %.1f s\n", $nombre,
       intdiv($nombre, count($versions)), count($natifs), $reponses, $fautes, count($failures), microtime(true) - $debut);
exit($failures || $nombre === 0 || count($natifs) !== count($ports) ? 1 : 0);
