<?php
// What the PHP clients of the end-to-end tests share (client_php.php,
// couverture_php.php): a SoapClient on a served document, the SOAP 1.1
// encoding schema its rpc/encoded form imports taken from the local file
// $soapenc, and the texts of the translation keys.

function client($base, $path, $version, $login, $password, $classe = 'SoapClient', $autres = []) {
    global $soapenc;
    $document = file_get_contents($base . $path);
    $document = str_replace('schemaLocation="http://schemas.xmlsoap.org/soap/encoding/"',
                            'schemaLocation="file://' . realpath($soapenc) . '"', $document);
    $copie = tempnam(sys_get_temp_dir(), 'zvsvcw') . '.wsdl';
    file_put_contents($copie, $document);
    register_shutdown_function(fn() => @unlink($copie));
    $options = [
        'soap_version' => $version,
        'cache_wsdl' => WSDL_CACHE_NONE,
        'exceptions' => true,
        // An array of one item stays an array.
        'features' => SOAP_SINGLE_ELEMENT_ARRAYS,
        'connection_timeout' => 10,
    ];
    if ($login !== null) {
        $options['login'] = $login;
        $options['password'] = $password;
    }
    return new $classe($copie, $options + $autres);
}

$traductions = null;
function traduction($cle) {
    global $traductions;
    if ($traductions === null) {
        $traductions = [];
        $fichiers = glob(__DIR__ . "/../../resources/translations/*.xml");
        sort($fichiers);
        // One entry per line, XML entities in both key and text (read
        // without PHP's XML extensions, which a php-cli may lack).
        foreach ($fichiers as $f) {
            preg_match_all('/<chaine cle="([^"]*)">(.*?)<\/chaine>/s', file_get_contents($f), $m, PREG_SET_ORDER);
            foreach ($m as [, $k, $texte]) {
                $traductions[html_entity_decode($k, ENT_QUOTES | ENT_XML1)] ??=
                    html_entity_decode($texte, ENT_QUOTES | ENT_XML1);
            }
        }
    }
    if (!array_key_exists($cle, $traductions)) throw new Exception("no translation for $cle");
    return $traductions[$cle];
}

// The input parts' types of every operation, the item element of every
// literal array type, the result's type of every operation ("list" for
// several out parts) and the members of every structure (name => type),
// from the client's own reading of the document.
function signatures($c) {
    $parts = [];
    $retours = [];
    foreach ($c->__getFunctions() as $f) {
        if (!preg_match('/^(list\(.*\)|\w+) (\w+)\((.*)\)$/', $f, $m)) continue;
        $retours[$m[2]] = str_starts_with($m[1], 'list(') ? 'list' : $m[1];
        $parts[$m[2]] = [];
        foreach (array_filter(explode(', ', $m[3])) as $p) {
            [$type, $nom] = explode(' $', $p);
            $parts[$m[2]][$nom] = $type;
        }
    }
    $items = [];
    $structures = [];
    foreach ($c->__getTypes() as $t) {
        if (!preg_match('/^struct (\w+) \{(.*)\}$/s', $t, $m)) continue;
        preg_match_all('/^\s*(\w+) (\w+);$/m', $m[2], $membres, PREG_SET_ORDER);
        $structures[$m[1]] = array_column($membres, 1, 2);
        if (count($membres) === 1) $items[$m[1]] = $membres[0][2];
    }
    return [$parts, $items, $retours, $structures];
}

// The translation key whose text a fault's text begins with (the longest
// such text, its %d, %s and $1 standing for any value), else the fault's
// first line.
function cle_de_faute($texte) {
    global $traductions;
    static $modeles = null, $connues = [];
    if ($modeles === null) {
        traduction('SupSvcWImplementationsErreurServeur');
        $modeles = [];
        foreach ($traductions as $cle => $modele) {
            if ($modele === '') continue;
            $motif = preg_replace_callback('/%(?:\\\\\.\d+)?d|\\\\\$\d+|%s/',
                                           fn($m) => str_ends_with($m[0], 'd') ? '-?\d+' : '.*?',
                                           preg_quote(str_replace('%%', '%', $modele), '/'));
            $modeles[] = [strlen(preg_replace('/%(?:\.\d+)?[ds]|\$\d+/', '', $modele)), $cle, "/^$motif/su"];
        }
        rsort($modeles);
    }
    if (!isset($connues[$texte])) {
        $connues[$texte] = $texte === '' ? '(empty)' : substr(strtok($texte, "\r\n"), 0, 120);
        foreach ($modeles as [, $cle, $motif]) {
            if (preg_match($motif, $texte)) {
                $connues[$texte] = $cle;
                break;
            }
        }
    }
    return $connues[$texte];
}
