<?php
// The calls of appels_soap.json made by PHP's SoapClient, on each of the
// three documents of every port type served (native: SOAP 1.2 rpc/literal;
// rpc/encoded: SOAP 1.1; without simple types: SOAP 1.2), then what the
// administration port answers to lost arguments and wrong credentials.
//
//     php client_php.php BASE LOGIN PASSWORD SOAPENC_XSD [--demo] [--appels=FILE] [PORT...]
//
// BASE is "http://127.0.0.1:PORT". The SOAP 1.1 encoding schema that the
// rpc/encoded document imports is taken from a local file: the document is
// fetched, its schemaLocation pointed at that file, and the client built on
// the copy (the tests do not reach the network). --demo: the server is
// `--demo`'s, with its school. --appels=FILE: the calls of FILE instead
// (another base's, as appels_universite.json). The PORTs named must be served and are the
// only ones called; without any, every port type of the file is (an awaited
// one only once served). Exits 0 when every check holds.
[$script, $base, $login, $password, $soapenc] = array_slice($argv, 0, 5);
$options = array_slice($argv, 5);
$demo = in_array('--demo', $options, true);
$appels = __DIR__ . '/appels_soap.json';
foreach ($options as $o) if (str_starts_with($o, '--appels=')) $appels = substr($o, strlen('--appels='));
$obligatoires = array_values(array_filter($options, fn($o) => !str_starts_with($o, '--')));
$failures = [];
$ici = __DIR__;
require __DIR__ . '/commun_soap.php';

function check($label, $got, $expected) {
    global $failures;
    if ($got !== $expected) {
        $failures[] = "$label: " . var_export($got, true) . " instead of " . var_export($expected, true);
    }
    echo "$label: " . var_export($got, true) . "\n";
}

// --- The calls of the file -------------------------------------------------

// Format of a translated text: %d, %s (and %.2d) in order; a composed
// message's $1, $2... by number.
function formater($modele, $arguments) {
    $i = 0;
    $texte = preg_replace_callback('/%%|%(?:\.(\d+))?[ds]/', function ($m) use (&$i, $arguments) {
        if ($m[0] === '%%') return '%';
        $v = $arguments[$i++];
        return isset($m[1]) && $m[1] !== '' ? sprintf('%0' . $m[1] . 'd', $v) : (string)$v;
    }, $modele);
    return preg_replace_callback('/\$(\d+)/', fn($m) => (string)$arguments[(int)$m[1] - 1], $texte);
}

// The value with every "$NAME" or "$NAME[i]" replaced by the answer kept.
function remplacer($valeur, $gardes) {
    if (is_array($valeur)) return array_map(fn($v) => remplacer($v, $gardes), $valeur);
    if (is_string($valeur) && preg_match('/^\$(\w+)(?:\[(\d+)\])?$/', $valeur, $m)) {
        $v = $gardes[$m[1]];
        return isset($m[2]) ? $v[(int)$m[2]] : $v;
    }
    return $valeur;
}

// An answer as plain values: an array wrapper gives its list, several out
// parts an object of them, numbers as numbers.
function normaliser($v) {
    if (is_object($v)) {
        $v = get_object_vars($v);
        if (count($v) === 1) return normaliser(array_values($v)[0] ?? []);
        if (count($v) === 0) return [];
    }
    if (is_array($v)) return array_map('normaliser', $v);
    return $v;
}

function egaux($a, $b) {
    if (is_array($a) && is_array($b)) {
        if (count($a) !== count($b)) return false;
        foreach ($a as $k => $v) if (!array_key_exists($k, $b) || !egaux($v, $b[$k])) return false;
        return true;
    }
    if (is_numeric($a) && is_numeric($b)) return abs((float)$a - (float)$b) < 1e-9;
    return (string)$a === (string)$b && !is_array($a) && !is_array($b);
}

function lancer_appels($c, $path, $port) {
    global $failures;
    [$parts, $items] = signatures($c);
    $gardes = [];
    foreach ($port['appels'] as $appel) {
        $nom = $appel['appel'];
        $label = "$path $nom";
        $arguments = [];
        foreach (remplacer($appel['arguments'] ?? [], $gardes) as $p => $v) {
            $type = $parts[$nom][$p] ?? '';
            $arguments[] = is_array($v) && isset($items[$type]) ? [$items[$type] => $v] : $v;
        }
        try {
            $reponse = normaliser($c->__soapCall($nom, $arguments));
        } catch (SoapFault $e) {
            if (!isset($appel['faute'])) {
                $failures[] = "$label: fault " . $e->getMessage();
                continue;
            }
            $attendu = formater(traduction($appel['faute']), remplacer($appel['arguments_faute'] ?? [], $gardes));
            if (!str_contains($e->getMessage(), $attendu)) {
                $failures[] = "$label: fault " . var_export($e->getMessage(), true) . " does not hold "
                              . var_export($attendu, true);
            }
            echo "$label: fault " . var_export($e->getMessage(), true) . "\n";
            continue;
        }
        // A long list is printed by its first items and its length.
        $montre = is_array($reponse) && count($reponse) > 20
            ? json_encode(array_slice($reponse, 0, 5)) . ' ... ' . count($reponse) . ' items' : json_encode($reponse, JSON_UNESCAPED_UNICODE);
        echo "$label: $montre\n";
        if (isset($appel['faute'])) {
            $failures[] = "$label: an answer instead of a fault";
            continue;
        }
        if ($reponse === null && (is_array($appel['reponse'] ?? null) || isset($appel['longueur'])
                                   || !empty($appel['croissant']))) $reponse = [];
        if (array_key_exists('reponse', $appel) && !egaux($reponse, remplacer($appel['reponse'], $gardes))) {
            $failures[] = "$label: " . json_encode($reponse, JSON_UNESCAPED_UNICODE) . " instead of "
                          . json_encode(remplacer($appel['reponse'], $gardes), JSON_UNESCAPED_UNICODE);
        }
        if (isset($appel['commence']) && !str_starts_with((string)$reponse, $appel['commence'])) {
            $failures[] = "$label: does not start with " . $appel['commence'];
        }
        if (isset($appel['longueur']) && count($reponse) !== $appel['longueur']) {
            $failures[] = "$label: " . count($reponse) . " elements instead of " . $appel['longueur'];
        }
        if (!empty($appel['croissant'])) {
            $trie = $reponse;
            sort($trie);
            if ($trie !== $reponse) $failures[] = "$label: not in ascending order";
        }
        if (isset($appel['garder'])) $gardes[$appel['garder']] = $reponse;
    }
}

function publie($base, $port) {
    $document = @file_get_contents($base . '/wsdl/' . strtolower($port));
    return $document !== false && str_contains($document, "<wsdl:portType name=\"$port\"");
}

$fichier = json_decode(file_get_contents($appels), true);
foreach ($fichier['ports'] as $port) {
    $nom = $port['port'];
    if (!empty($port['demo']) && !$demo) {
        echo "NOTE: $nom: its calls need --demo's school\n";
        continue;
    }
    if ($obligatoires && !in_array($nom, $obligatoires, true)) continue;
    if (!publie($base, $nom)) {
        if (!empty($port['attendu']) && !$obligatoires) {
            echo "NOTE: $nom: awaited, not published yet: its calls are not made\n";
        } else {
            $failures[] = "$nom: not published";
        }
        continue;
    }
    foreach ([['/wsdl/', SOAP_1_2], ['/wsdl/rpcencoded/', SOAP_1_1], ['/wsdl/sanstypesimple/', SOAP_1_2]]
             as [$document, $version]) {
        $path = $document . strtolower($nom);
        lancer_appels(client($base, $path, $version, $login, $password), $path, $port);
    }
}

// --- What the administration port refuses ----------------------------------

foreach ([['/wsdl/izvsvcwadmin', SOAP_1_2, true], ['/wsdl/rpcencoded/izvsvcwadmin', SOAP_1_1, false]]
         as [$path, $version, $native]) {
    $c = client($base, $path, $version, $login, $password);
    // A lost argument is never read as 0: PHP sends a null B empty on the
    // literal document and nil on the encoded one, both a fault naming it;
    // a null array of the encoded document is the empty array.
    try {
        $c->RGBEnZvSvcWCouleur(0, 0, null);
        $failures[] = "$path null B: no fault";
    } catch (SoapFault $e) {
        check("$path null B fault", $e->getMessage(), "Paramètre B nul (xsi:nil) dans l'appel de RGBEnZvSvcWCouleur");
    }
    if (!$native) {
        $semaines = $c->AjouterSemaineAuTableauSemaines(5, null);
        check("$path null array", array_map('intval', (array)$semaines), [5]);
    }
    // Without credentials: 401; with a wrong password: 403.
    foreach ([[null, 'Unauthorized'], [$password . 'X', 'Forbidden']] as [$wrong, $status]) {
        $d = client($base, $path, $version, $wrong === null ? null : $login, $wrong);
        try {
            $d->Version();
            $failures[] = "$path credentials $status: accepted";
        } catch (SoapFault $e) {
            check("$path wrong credentials", $e->getMessage(), $status);
        }
    }
}

foreach ($failures as $f) echo "FAILED: $f\n";
exit($failures ? 1 : 0);
